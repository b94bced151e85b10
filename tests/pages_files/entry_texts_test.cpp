#include <gmock/gmock.h>

#include "pages/files/file_paths.h"
#include "pages/files/nfs_fields.h"

namespace {

using namespace qxpagesc;
using testing::Optional;

TEST(Destinations, TypedFormsBecomeTheModelsSpelling) {
    const std::pair<const char*, const char*> cases[] = {
        {"main\\data:sales/reports", "MAIN/DATA:\\SALES\\REPORTS"},
        {"MAIN/DATA:SALES", "MAIN/DATA:\\SALES"},
        {"MAIN/DATA:\\SALES", "MAIN/DATA:\\SALES"},
        {"MAIN\\DATA:", "MAIN/DATA:"},
        // The slash before the volume stays where the path has one.
        {"MAIN/DATA:SALES\\A/B", "MAIN/DATA:\\SALES\\A\\B"},
    };
    for (const auto& [typed, model] : cases) {
        EXPECT_THAT(NormalizeDestination(typed), Optional(std::string(model))) << typed;
    }
    EXPECT_EQ(NormalizeDestination("MAIN\\DATA\\SALES"), std::nullopt);
}

TEST(EntryNames, OnlyOneEntryOfTheParent) {
    for (const char* name : {"REPORTS", "A.B", "...X"}) EXPECT_TRUE(IsOneEntryName(name)) << name;
    for (const char* name : {"", ".", "..", "A\\B", "A/B", "SYS:X"})
        EXPECT_FALSE(IsOneEntryName(name)) << name;
}

TEST(NfsFields, RightsReadAsAMode) {
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0x41ED, "[drwxr-xr-x]"}, {0x81A4, "[-rw-r--r--]"}, {0xA1FF, "[lrwxrwxrwx]"},
        {0x1000, "[p---------]"}, {0x61B6, "[brw-rw-rw-]"}, {0xC049, "[s--x--x--x]"},
    };
    for (const auto& [mode, text] : cases) EXPECT_EQ(FormatNFSRights(mode), text) << mode;
}

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(NfsFields, DefinitionsAndValuesAreReadWithinTheBuffer) {
    using namespace std::string_literals;
    const auto definitions = Bytes(
        "\x03\x00"
        "\x05\x00\x00\x00\x01\x04\x00Mode\0"
        "\x01\x00\x00\x00\x04\x20\x00UID Name\0"
        "\x07\x00\x00\x00\x05\xFF\x00Na"s);
    std::vector<NfsField> fields;
    std::size_t total = 0;
    ParseNfsDefinitions(definitions, 3, true, fields, &total);
    EXPECT_EQ(total, 3U);
    // The third is cut off by the end of the buffer.
    ASSERT_EQ(fields.size(), 2U);
    EXPECT_EQ(fields[0].name, "Mode");
    EXPECT_EQ(fields[1].size, 0x20);

    fields.push_back({.id = 7, .name = "Name", .type = 5, .size = 255});
    std::vector<NfsField*> wanted{&fields[0], &fields[1], &fields[2]};
    // The counted text claims more than the reply holds.
    const auto reply = Bytes("\xED\x41\x00\x00root\0\x09run"s);
    EXPECT_EQ(ParseNfsValues(reply, 3, wanted), 2U);
    EXPECT_EQ(NfsFieldText(fields[0]), "[drwxr-xr-x]");
    EXPECT_EQ(NfsFieldText(fields[1]), "root");
    EXPECT_EQ(NfsFieldText(fields[2]), "");
}

}  // namespace
