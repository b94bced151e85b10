#include <cstdlib>

#include "schema/file_names.h"
#include "schema/lists/dist_list.h"
#include "schema/lists/typed_lists.h"
#include "schema/messages.h"
#include "schema/models/computer.h"
#include "tests/schema/schema_test.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;
using enum AddressType;

TEST(Values, KeepATextAsTypedUntilTheyAreCopied) {
    EXPECT_TRUE(BoolElem::FromText("TRUE").Value());
    EXPECT_FALSE(BoolElem::FromText("true").Value());
    EXPECT_EQ(BoolElem::FromText("true").GetString(), "true");

    const IntElem typed = IntElem::FromText(" 42nd");
    EXPECT_TRUE(typed == IntElem(42));
    EXPECT_EQ(typed.GetString(), " 42nd");
    EXPECT_EQ(typed.Copy()->GetString(), "42");
}

TEST(Values, CompareAndTakeTextsEachByItsOwnRule) {
    EXPECT_TRUE(CiStr("Häberle") == CiStr("HÄBERLE"));
    EXPECT_FALSE(PostalAddress({"a", "b"}) == PostalAddress({"a", "B"}));
    EXPECT_FALSE(TypedName({"Ann", 1, 5}) == TypedName({"Ann", 1, 6}));
    EXPECT_FALSE(OctetString({"A\0B"s}) == OctetString({"A\0C"s}));
    EXPECT_EQ(OctetString({"A\0B"s}).GetString(), "A");

    FaxNumber fax({"555", 12, "\x12\x30"});
    EXPECT_TRUE(fax == FaxNumber({"555"}));
    fax.SetString("556");
    EXPECT_EQ(fax.Value(), Fax_Number_T{"556"});

    EmailAddress address({1, "ann"});
    address.SetString("bob");
    EXPECT_EQ(address.Value(), (EMail_Address_T{0, "bob"}));

    Path path({4, "SYS.Acme", "OLD"});
    path.SetString("NEW");
    EXPECT_EQ(path.Value(), (Path_T{4, "SYS.Acme", "NEW"}));
    EXPECT_FALSE(path == Path({4, "DATA.Acme", "NEW"}));

    TimeStamp stamp({7, 1, 2});
    stamp.SetString("noon");
    EXPECT_EQ(stamp.GetString(), "");
    EXPECT_FALSE(stamp == TimeStamp({7, 1, 3}));
    Hold hold({"Ann", 5});
    hold.SetString("Bob");
    EXPECT_EQ(hold.Value(), (Hold_T{"Bob", 5}));
    EXPECT_FALSE(BackLink({1, "Ann"}) == BackLink({1, "ANN"}));
}

TEST(Values, TimesAreLocalAndNeverWrapRound) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", true);
    tzset();
    const Time summer(std::tm{.tm_hour = 14, .tm_mday = 1, .tm_mon = 6, .tm_year = 95});
    EXPECT_EQ(summer.Value(), 804600000);
    EXPECT_EQ(summer.LocalTime().tm_hour, 14);
    EXPECT_EQ(TimeList::AddDays(summer.LocalTime(), 31).tm_mon, 7);
    unsetenv("TZ");
    tzset();

    EXPECT_EQ(Time(-1).Value(), 0);
    EXPECT_EQ(Time(std::tm{.tm_mday = 1, .tm_year = 150}).Value(), INT32_MAX);
}

TEST(Lists, EditOnlyWhatIsThere) {
    DistList names;
    EXPECT_TRUE(names.CanModify());
    EXPECT_FALSE(names.Delete(0) || names.Modify(0, "Ann") || names.AddValue(7));
    EXPECT_FALSE(names.IsChanged());

    for (const char* name : {"Ann", "Admin", "Bob"}) names.Add(name);
    EXPECT_EQ(names.GetIndex("ADMIN"), 1u);
    EXPECT_TRUE(names.DeleteAttr("ADMIN") && names.DeleteValue("bob"));
    names.CopyTemplate(DistList());
    EXPECT_THAT(names.Strings(), ElementsAre("Ann"));

    IntervalList interval(nullptr, {}, IntervalList::kSyntax, true);
    interval.Add("5");
    interval.Add("90061");
    EXPECT_EQ(interval.GetInterval(), (IntervalList::Interval{1, 1, 1}));
    interval.SetInterval({2, 3, 4});
    EXPECT_THAT(interval.Strings(), ElementsAre("183840"));
}

TEST(FileNames, AreMadeFromObjectNamesAndCountedUp) {
    struct Case {
        const char* object;
        const char* upper;
        const char* asTyped;
    };
    for (const auto& [object, upper, asTyped] :
         {Case{"CN=john_smith.OU=Sales", "JOHN_SMI", "john_smi"},
          {"Ann.OU=Sales", "ANN", "Ann"},
          {"CN=Zevaz Idide-Dodari", "ZEVAZIDI", "ZevazIdi"},
          {"a b:c*[d]", "ABCD", "abcd"},
          {"a[b]c*d?e,f~g^h/i\\j", "ABCDEFGH", "abcdefgh"},
          {"p|q<r>s+t\"u;v", "PQRSTUV", "pqrstuv"},
          {"abcdefgä", "ABCDEFG", "abcdefg"},
          {"ab日本語", "AB日本", "ab日本"},
          {"ééééé", "ÉÉÉÉ", "éééé"},
          {"??", "", ""},
          {"", "", ""}}) {
        EXPECT_EQ(CreateHomeDirName(object, LetterCase::kUpper), upper) << object;
        EXPECT_EQ(CreateHomeDirName(object, LetterCase::kAsTyped), asTyped) << object;
    }
    for (const auto& [from, to] : {std::pair{"USERS\\CARLA", "USERS\\CARLA0"},
                                   {"ABCDEFGH", "ABCDEFG0"},
                                   {"ABCDEFG7", "ABCDEFG8"},
                                   {"ABCDEF99", "ABCDE100"},
                                   {"ABCDEÄ9", "ABCDE10"},
                                   {"9\\99999999", "9\\10000000"}}) {
        std::string path = from;
        EXPECT_TRUE(IncrementFileName(path));
        EXPECT_EQ(path, to);
    }
}

using Messages = SchemaTest;

TEST_F(Messages, FallBackOnAGeneralTextAndTheConsolesName) {
    ui.Start([] { ERRORMSG(105, kErrNoAccess); });
    EXPECT_EQ(ui.Text(fatal_message::kHeading), "QXDS-4.0-609");
    Dismiss("unknown error", "105");

    Try([] { return SHOWMSG(0, 0, 0, MB_YESNO) == IDNO; });
    EXPECT_EQ(ui.Title(), "Tessark Administrator");
    ui.Answer("unknown error", "No");
    EXPECT_TRUE(Succeeded());
}

using Addresses = SchemaTest;

TEST_F(Addresses, OfEveryTypeAreParsedWrittenReadAndShown) {
    const AppleTalkAddress named{1000, 5, 128, "ab", "cde", "f"};
    const struct {
        NetAddress address;
        const char* bytes;
        const char* shown;
    } cases[] = {
        {{kIpx, "1", "1b020304", "451"},
         "0000000100001B0203040451",
         "IPX: 00000001:00001B020304:0451"},
        {{kIpx, "1B", "5", ""}, "0000001B000000000005FFFF", "IPX: 0000001B:000000000005"},
        {{300, -1, 10, 1}, "FF000A01", "TCP/IP: 255.0.10.1"},
        {{kIp, "192.168.001.7"}, "C0A80107", "TCP/IP: 192.168.1.7"},
        {{kSdlc, "12345", "2", ""}, "1234000002FFFFFFFFFF", "SDLC: 1234:000002:FFFFFFFFFF"},
        {{kEthernet, "1", "2", "3"},
         "00010000020000000003",
         "EtherNet/TokenRing: 0001:000002:0000000003"},
        {{kOsi, "abc"}, "0ABC", "OSI: 0ABC"},
        {NetAddress(named),
         "01E803058002616203636465"
         "0166",
         "AppleTalk: 1000:5:128:ab:cde:f"},
        {NetAddress(AppleTalkRange{1, 513, 2, ""}), "03010001020206FFFFFFFFFFFF",
         "AppleTalk: [ 1 - 513 ]:2:FFFFFFFFFFFF"},
        {NetAddress({5, HexToOctet("020100030405026869")}), "020100030405026869",
         "AppleTalk: 1:3:4:5:hi"},
    };
    const auto computer = Open<ModelDSCOMPUTER>("Reception.Acme");
    auto& list = computer->List<NetList>("Network Address");
    list.DeleteAll();
    std::vector<std::string> shown;
    for (const auto& each : cases) {
        EXPECT_EQ(OctetToHex(each.address.Value().bytes), each.bytes);
        list.Add(each.address);
        shown.push_back(each.shown);
    }
    Save(computer);

    ASSERT_TRUE(computer->ReadDetails());
    EXPECT_THAT(list.Strings(), UnorderedElementsAreArray(shown));
    EXPECT_EQ(list.GetItem(*list.GetIndex(cases[7].shown))->GetAppleTalkAddress(), named);
    EXPECT_THAT(cases[0].address.GetString(), HasSubstr("1b02"));
}

TEST_F(Addresses, ThatAreCutShortShowWhatTheyHave) {
    EXPECT_EQ(NetAddress({0, "\x01\x02"}).GetString(), "IPX: 0102::");
    EXPECT_EQ(NetAddress({1, "\x0A"}).GetString(), "TCP/IP: 10.0.0.0");
    EXPECT_EQ(NetAddress({5, "\x01\x01\x01\x02\x03\x7Fxy"}).GetString(), "AppleTalk: 257:2:3:xy::");
    EXPECT_EQ(NetAddress({5, ""}).GetString(), "AppleTalk: ");
    EXPECT_EQ(NetAddress({9, "abc"}).GetString(), "");
    EXPECT_FALSE(NetAddress({9, "abc"}) == NetAddress({9, "abd"}));

    const NetAddress typed = NetAddress::FromText("somewhere");
    EXPECT_EQ(typed.GetString(), "somewhere");
    EXPECT_EQ(typed.Value(), Net_Address_T());
}

}  // namespace
