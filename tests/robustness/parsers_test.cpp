// Each parser of text from outside the program gets thousands of seeded changes of valid samples.
// Whatever it makes of them must be a failure that it documents, or a value that reads back the
// same. A failure names the seed; TESSARK_SEED=<seed> replays it.

#include <fstream>
#include <map>

#include <gmock/gmock.h>

#include "browser/search/criteria_file.h"
#include "client/qxcalls/files/paths.h"
#include "dircore/names.h"
#include "dircore/servers/server_path.h"
#include "framework/core.h"
#include "framework/snapins/snapin.h"
#include "network/directory/name.h"
#include "network/store/refusal.h"
#include "platform/system/process.h"
#include "platform/system/profile.h"
#include "platform/system/text.h"
#include "schema/values/net_address.h"
#include "tests/robustness/mutations.h"
#include "tests/support/driver/driver.h"
#include "tests/support/network/test_network.h"

namespace {

using testing::AnyOf;
using testing::Eq;

// Each round draws one sample and changes it, so with the seven samples of the first test a sample
// gets about 570 variants.
constexpr int kRounds = 4000;
// MutatedProfiles runs fewer rounds, since each one writes a file, reads it in full and may write
// and read it again.
constexpr int kFileRounds = 1000;

TEST(MutatedNames, SplitAndJoinAgain) {
    // The generator advances with each draw, so a seed repeats a failure only by running the
    // rounds from the first one. Adding a draw or a sample, or reordering them, changes the inputs
    // that a known seed gives. $TESSARK_SEED overrides the number here and in the other tests
    // alike, so a replay should select the failing test.
    Mutations mutations(1201);
    const std::vector<std::string> samples = {
        "Ann.Sales.Acme", R"(A\.B.Sales.Acme)", R"(x\\.y\+z.Acme)",    ".Ann.Acme",
        "[Root]",         R"(CN\=A.O\=Acme)",   "Müller.Vertrieb.Acme"};
    for (int round = 0; round < kRounds; ++round) {
        const std::string name = mutations.Mutate(mutations.Pick(samples));
        SCOPED_TRACE(mutations.Trace(name));
        const std::string own = MakeShortName(name);
        const std::string parent = ParentName(name);
        // Exact joining is asked only of names without a leading dot that are neither the root nor
        // directly below it. The others still go through both calls and the checks that follow.
        if (!name.starts_with('.') && !IsRootName(name) && !IsRootName(parent)) {
            ASSERT_EQ(JoinName(own, parent), name);
        }
        // ALTERDSPATH changes its argument in place, so it works on a copy and name stays whole
        // for the later comparisons. One step up must agree with ParentName, for the root and odd
        // names too.
        std::string path = name;
        ALTERDSPATH(path, kUpLevelName);
        ASSERT_EQ(path, parent);

        const std::string part = mutations.Mutate(mutations.Pick(samples));
        if (!IsValidName(part)) continue;
        path = name;
        ALTERDSPATH(path, part);
        // A part that IsValidName accepts must go down as one level: it comes back whole as the
        // short name, and a single step up undoes it.
        ASSERT_EQ(MakeShortName(path), part);
        ALTERDSPATH(path, kUpLevelName);
        // The root is compared by kind and not by text, as going down and up again need not give
        // the spelling it began with.
        ASSERT_TRUE(IsRootName(name) ? IsRootName(path) : path == NameOrRoot(name));
    }
}

/// A name as the network reads it, part by part, in capitals: names do not heed case.
std::vector<std::string> PartsOf(const network::Name& name, network::NameForm form) {
    // Both sides of a comparison must be made with the same form, as the form decides the text
    // that PartText gives for each part.
    std::vector<std::string> parts;
    for (const network::NamePart& part : name.Parts()) {
        parts.push_back(ToUpper(network::PartText(part, form)));
    }
    return parts;
}

TEST(MutatedNames, ReadBackFromTheTextThatTheNetworkMakesOfThem) {
    using network::Name;
    using network::NameForm;
    Mutations mutations(1206);
    const std::vector<std::string> samples = {
        "Ann.Sales.Acme",  "CN=Ann.OU=Sales.O=Acme", ".OU=Sales.O=Acme",    "Ann..",
        R"(A\.B.x\=y\+z)", "Ann.Sales.Acme.[Root]",  "CN=Hanna.OU=Berlin.", "Eve."};
    const std::vector<std::string> contexts = {"", "Sales.Acme", "OU=Berlin.L=Europe.O=Acme"};
    // None of the samples puts an escaped equals sign before a bare one, so this fixed case makes
    // sure that the two are told apart in both directions.
    ASSERT_EQ(Name::Parse(R"(x\=y=Ann.O=Acme)").Text(NameForm::kTyped), R"(x\=y=Ann.O=Acme)");
    for (int round = 0; round < kRounds; ++round) {
        const std::string text = mutations.Mutate(mutations.Pick(samples));
        // Contexts are taken unchanged and parsed outside the try block: a refusal here would be
        // an error of the test's own data and ends the test.
        const Name context = Name::Parse(mutations.Pick(contexts));
        SCOPED_TRACE(mutations.Trace(text) + " in " + context.Text(NameForm::kTyped));
        Name name;
        try {
            name = Name::Parse(text, context);
        } catch (const network::Refusal& refusal) {
            // The one refusal allowed is that of an illegal name; any other code fails, even
            // though the text was rejected.
            ASSERT_EQ(refusal.Code(), kErrIllegalName);
            continue;
        }
        // The context gives its parts without their types, so the types are compared in full.
        const std::string typed = name.Text(NameForm::kTyped);
        // This text is made relative to the context, so it can be read back only with the same
        // context. The typed text above is parsed without one and must therefore carry every part
        // itself.
        const std::string typeless = name.Text(NameForm::kTypeless, context);
        SCOPED_TRACE("shown as \"" + typed + "\" and \"" + typeless + "\"");
        try {
            const Name full = Name::Parse(typed);
            ASSERT_EQ(PartsOf(full, NameForm::kTyped), PartsOf(name, NameForm::kTyped));
            const Name again = Name::Parse(typeless, context);
            ASSERT_EQ(PartsOf(again, NameForm::kTypeless), PartsOf(name, NameForm::kTypeless));
        } catch (const network::Refusal& refusal) {
            // Once a name has been accepted, the texts made from it must be accepted too, so a
            // refusal at this point is a failure and not a skipped round.
            FAIL() << "refused with " << refusal.Code();
        }
    }
}

class MutatedProfiles : public testing::TestWithParam<const char*> {
protected:
    void Put(const std::string& contents) const {
        // The stream is a temporary that closes at the end of the statement, so the contents are
        // on disk before a Profile reads them. Opening it replaces the last round's file, and
        // binary mode keeps the line ends just as they were mutated.
        std::ofstream(home.Path() / GetParam(), std::ios::binary) << contents;
    }

    TemporaryHome home;
};

/// Every entry that can be read, by its section and key in capitals.
std::map<std::string, std::string> Entries(const Profile& profile,
                                           const std::vector<std::string>& sections) {
    std::map<std::string, std::string> entries;
    for (const std::string& section : sections) {
        for (const std::string& key : profile.Keys(section)) {
            const auto value = profile.Find(section, key);
            // EXPECT is needed because ASSERT macros can't be used in a function that returns a
            // value. A key that Keys lists but Find can't read is reported, and the walk goes on.
            EXPECT_TRUE(value) << section << "/" << key;
            // The number is dropped: the call only has to cope with whatever text the value holds.
            profile.GetInt(section, key, 0);
            // Section and key are joined by a line break, so " [x] " with "Key" becomes
            // "[X]\nKEY". A section listed twice in different case or spacing falls on the same
            // entries.
            entries[ToUpper(Trim(section)) + "\n" + ToUpper(key)] = value.value_or("");
        }
    }
    return entries;
}

TEST_P(MutatedProfiles, KeepWhatTheyHoldAndReadBackWhatIsWritten) {
    Mutations mutations(1202);
    const std::vector<std::string> samples = {
        "[Snapins]\r\nqxtree=1\r\nqxschema = QXSCHEMA.DLL\r\n\r\n[Browser]\r\n"
        "Context=Sales.Acme\r\nFont=\"  Sans \"\r\n; a comment\r\nWidth=-12\r\n",
        "\xEF\xBB\xBF[intl]\nsShortDate=dd/MM/yyyy\niTime=1\n[windows]\nDevice=PRN,,LPT1:\n",
        "Loose=above\n[ Spaced ]\n  Key  =  \"\"  \n[Spaced]\nkey=second\n"};
    const std::vector<std::string> sections = {"Snapins", "Browser", "intl", "windows",
                                               "Spaced",  "",        " [x] "};
    // One Profile serves all rounds while Put replaces the file beneath it, so its reads must
    // follow what is on disk now.
    const Profile profile(GetParam());
    for (int round = 0; round < kFileRounds; ++round) {
        const std::string contents = mutations.Mutate(mutations.Pick(samples));
        SCOPED_TRACE(mutations.Trace(contents));
        Put(contents);
        std::vector<std::string> names = sections;
        // The mutated section goes into the list before the first reading, so that before and
        // after cover the section that is written to.
        names.push_back(mutations.Mutate(mutations.Pick(sections)));
        std::map<std::string, std::string> before = Entries(profile, names);

        const std::string& section = names.back();
        const std::string key = mutations.Mutate("Key");
        // In about half the rounds the value starts out with quotes around outer blanks. Find must
        // give back exactly the text written, with neither quotes nor blanks lost.
        const std::string value = mutations.Mutate(mutations.OneIn(2) ? "\" a \"" : "value");
        SCOPED_TRACE("[" + section + "] " + key + "=" + value);
        // Write may refuse a section, key or value; the round then ends without further checks.
        if (!profile.Write(section, key, value)) continue;
        ASSERT_EQ(profile.Find(section, key), value);
        // The written entry is taken out of both maps, since it may be new or may replace an older
        // value. Whatever is left must be equal, which shows that the write touched nothing else.
        before.erase(ToUpper(Trim(section)) + "\n" + ToUpper(Trim(key)));
        std::map<std::string, std::string> after = Entries(profile, names);
        after.erase(ToUpper(Trim(section)) + "\n" + ToUpper(Trim(key)));
        ASSERT_EQ(after, before);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, MutatedProfiles, testing::Values("QXSHELL.INI", "WIN.INI"));

// A field added to SearchCriteria must be added to both ties, or the round trip no longer checks
// it. The operator lives in this unnamed namespace, where the templates behind ASSERT_EQ would not
// find it, so the test below compares inside ASSERT_TRUE.
bool operator==(const qxtree::SearchCriteria& a, const qxtree::SearchCriteria& b) {
    return std::tie(a.start, a.subtree, a.className, a.property, a.op, a.value) ==
           std::tie(b.start, b.subtree, b.className, b.property, b.op, b.value);
}

TEST(MutatedCriteriaFiles, ReadBackAsTheyWereRead) {
    using namespace std::string_literals;
    Mutations mutations(1203);
    // The last sample needs its s suffix: it keeps the zero byte at the end, where a plain literal
    // would stop short of it.
    const std::vector<std::string> samples = {
        qxtree::WriteCriteriaFile({"Sales.Acme", true, "User", "Surname", 405, "A*"}),
        qxtree::WriteCriteriaFile({"", false, "Group", "None", std::nullopt, ""}),
        "Acme$\r\n1$\r\nUser$\r\nTitle$\r\n-1$\r\n$\r\n\0"s};
    for (int round = 0; round < kRounds; ++round) {
        const std::string contents = mutations.Mutate(mutations.Pick(samples));
        SCOPED_TRACE(mutations.Trace(contents));
        const auto read = qxtree::ReadCriteriaFile(contents);
        if (!read) continue;
        // The values are compared and not the texts, because the writer may lay out the same
        // criteria differently from the mutated file.
        const auto again = qxtree::ReadCriteriaFile(qxtree::WriteCriteriaFile(*read));
        ASSERT_TRUE(again);
        ASSERT_TRUE(*again == *read);
    }
}

/// The program line of the remote console's file: its words, each quoted one character at a time,
/// make a line that splits into the same words.
TEST(MutatedCommandLines, SplitIntoWordsThatQuotingGivesBack) {
    Mutations mutations(1207);
    const std::vector<std::string> samples = {
        R"(xterm -e "telnet main" 'a b')", "  qxremote-term\tMAIN  ", R"(sh -c 'echo "$HOME"' '')"};
    for (int round = 0; round < kRounds; ++round) {
        const std::string line = mutations.Mutate(mutations.Pick(samples));
        SCOPED_TRACE(mutations.Trace(line));
        const std::vector<std::string> words = SplitCommandLine(line);
        std::string quoted;
        for (const std::string& word : words) {
            // An empty word has no characters to quote, so without this pair of quotes it would
            // vanish from the line.
            quoted += word.empty() ? "\"\"" : "";
            for (const char character : word) {
                // A double quote goes into single quotes and all else into double ones, so the
                // word a" becomes "a"'"'. The splitter must join such neighbours into one word,
                // and must take a backslash between double quotes as it stands, or "\" would never
                // close.
                const char quote = character == '"' ? '\'' : '"';
                quoted += std::string{quote, character, quote};
            }
            // The blank ends each word, the last one too, and must not bring forth an extra empty
            // word.
            quoted += ' ';
        }
        ASSERT_EQ(SplitCommandLine(quoted), words);
    }
}

/// Addresses come from servers as a type and bytes, and from the user as text.
class MutatedNetAddresses : public testing::Test {
protected:
    void SetUp() override {
        // The core comes up before the snapins. If either assertion fails, the test body is
        // skipped but TearDown still runs.
        ASSERT_TRUE(INITCORE());
        ASSERT_TRUE(NSnapin::InitSnapins("QXSCHEMA.DLL"));
    }
    void TearDown() override {
        // The driver stops while the core is still up; the reverse order would leave it running on
        // a core that is gone.
        ui.Stop();
        SHUTDOWNCORE();
    }

    TestNetwork network;
    Driver ui;
};

// Shows an address as text or fields, builds a new one from them and compares the two. An ASSERT
// leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to end the test as
// well.
void ExpectSameBytesFromText(const NetAddress& address) {
    const std::string& bytes = address.Value().bytes;
    switch (address.Type()) {
    case AddressType::kIp:
        // Mutation often changes the length, and only four bytes are held to the round trip
        // through text.
        if (bytes.size() != 4) break;
        ASSERT_EQ(NetAddress(AddressType::kIp, address.AddressText()).Value(), address.Value());
        break;
    case AddressType::kOsi:
        ASSERT_EQ(NetAddress(AddressType::kOsi, address.AddressText()).Value(), address.Value());
        break;
    case AddressType::kAppleTalk:
        // The two AppleTalk readings are optional and tried separately; bytes that fit neither
        // pass without a check.
        if (const auto named = address.GetAppleTalkAddress()) {
            ASSERT_EQ(NetAddress(*named).GetAppleTalkAddress(), named);
        }
        if (const auto range = address.GetAppleTalkRange()) {
            if (range->hardwareAddress.size() == 12) {
                ASSERT_EQ(NetAddress(*range).GetAppleTalkRange(), range);
            }
        }
        break;
    default: {
        const NetAddress::Fields fields = address.GetFields();
        // All types not named above are shown as three fields. Bytes of another length than the
        // full one, 12 for IPX and 10 for the rest, are still split into fields but not compared.
        const std::size_t full = address.Type() == AddressType::kIpx ? 12 : 10;
        if (bytes.size() != full) break;
        ASSERT_EQ(NetAddress(address.Type(), fields[0], fields[1], fields[2]).Value(),
                  address.Value());
    }
    }
}

TEST_F(MutatedNetAddresses, ShowWhatTheyHoldAndReadBackFromWhatIsShown) {
    Mutations mutations(1204);
    const std::vector<std::string> samples = {HexToOctet("0000000100000000000104510"),
                                              HexToOctet("0A000001"),
                                              HexToOctet("020100030405026869"),
                                              HexToOctet("010100030402416203426364015A"),
                                              HexToOctet("03010001020206FFFFFFFFFFFF"),
                                              "10.0.0.1",
                                              "0001:0000001B:0451"};
    for (int round = 0; round < kRounds; ++round) {
        const std::string bytes = mutations.Mutate(mutations.Pick(samples));
        // Types run from 0 to 7 here, while the remainder below keeps to 0 to 5, so 6 and 7 reach
        // only the constructor that takes a server's answer.
        const auto type = static_cast<std::uint32_t>(mutations.Below(8));
        SCOPED_TRACE(mutations.Trace(bytes) + " type " + std::to_string(type));
        const NetAddress address(Net_Address_T{type, bytes});
        address.GetString();
        ASSERT_NO_FATAL_FAILURE(ExpectSameBytesFromText(address));

        const auto typed = static_cast<AddressType>(type % 6);
        // The same mutated string now plays the user's text, first whole, then as all three
        // fields, then cut in pieces.
        const NetAddress fromText(typed, bytes);
        ASSERT_NO_FATAL_FAILURE(ExpectSameBytesFromText(fromText));
        ASSERT_NO_FATAL_FAILURE(ExpectSameBytesFromText(NetAddress(typed, bytes, bytes, bytes)));
        // substr throws when it starts past the end, so the start is held to the length: a text of
        // two bytes gives itself and an empty second piece.
        const std::vector<std::string> parts = {
            bytes.substr(0, 4), bytes.substr(std::min<std::size_t>(4, bytes.size()))};
        ASSERT_NO_FATAL_FAILURE(ExpectSameBytesFromText(
            NetAddress(typed == AddressType::kIpx ? AddressType::kIpx : AddressType::kEthernet,
                       parts[0], parts[1], bytes)));
    }
}

TEST(MutatedServerPaths, SplitAlikeAndNeverLeaveTheirVolume) {
    Mutations mutations(1205);
    TestNetwork network;
    const ConnectionHandle connection = network.Connect("MAIN");
    network.files.MakeDirectory(R"(MAIN/DATA:WORK\SUB)");
    const std::string before = network.Snapshot();
    // Parse may rewrite the string it is given, hence a variable and not a literal. The second
    // colon belongs to the entry and doesn't start another volume.
    std::string strayColon = R"(MAIN/DATA:WORK\SUB:)";
    ASSERT_EQ(ServerPath::Parse(strayColon)->entry, "SUB:");
    const std::vector<std::string> samples = {R"(MAIN/DATA:WORK\SUB)",   R"(main\data:\WORK\\sub\)",
                                              R"(\\Main\Data\WORK/SUB)", "DATA:/WORK/SUB",
                                              R"(DATA:WORK\..\..\X)",    "SYS:PUBLIC"};
    for (int round = 0; round < kRounds; ++round) {
        const std::string path = mutations.Mutate(mutations.Pick(samples));
        SCOPED_TRACE(mutations.Trace(path));
        ParsedPath parts;
        const ServerResult parsed = QXParsePath(path, parts);
        ASSERT_THAT(parsed, AnyOf(Eq(kSuccess), Eq(kErrNoConnectionToServer)));
        // The pieces are put together again only if the volume is neither empty nor holds a
        // separator, which would make the new text split at another place.
        if (parsed == kSuccess && !parts.volume.empty() &&
            parts.volume.find_first_of(":\\/") == std::string::npos) {
            ParsedPath again;
            const std::string whole = parts.server.empty() ? "" : parts.server + "/";
            ASSERT_EQ(QXParsePath(whole + parts.volume + ":" + parts.directory, again), kSuccess);
            ASSERT_EQ(again.volume + "|" + again.directory, parts.volume + "|" + parts.directory);
        }
        // As the console brings a typed path into its own form: its pieces make that form again.
        std::string text = path;
        if (const auto pieces = ServerPath::Parse(text)) {
            const std::string& directory = pieces->directory;
            // At the volume itself, as in "DATA:", the colon is the last character (4 + 1 == 5)
            // and the entry follows directly; after "DATA:WORK" a backslash is needed. With no
            // colon, find gives npos and the sum wraps to 0, which matches only an empty
            // directory.
            const bool atVolume = directory.find(':') + 1 == directory.size();
            std::string joined = pieces->server + "/" + directory;
            if (!pieces->entry.empty()) joined += (atVolume ? "" : "\\") + pieces->entry;
            // The pieces don't record a closing backslash, so the rewritten text may have one more
            // than they do.
            ASSERT_THAT(text, AnyOf(Eq(joined), Eq(joined + "\\")));
        } else {
            // A path that is refused must be left as it was typed.
            ASSERT_EQ(text, path);
        }

        DirectoryHandle handle = kNoDirectoryHandle;
        const ServerResult allocated =
            QXAllocTemporaryDirectoryHandle(connection, kNoDirectoryHandle, path, handle);
        ASSERT_THAT(allocated, AnyOf(Eq(kSuccess), Eq(kErrInvalidPath), Eq(kErrNoSuchVolume),
                                     Eq(kErrBadDirectoryHandle), Eq(kErrInvalidConnection)));
        if (allocated == kSuccess) {
            // Each handle is given back in its own round, so thousands of rounds don't pile them
            // up on the connection.
            ASSERT_EQ(QXDeallocateDirectoryHandle(connection, handle), kSuccess);
        }
    }
    // Parsing paths and taking handles must leave the network's state as it was; the directory
    // made at the start is already in the first snapshot.
    EXPECT_EQ(network.Snapshot(), before);
}

}  // namespace
