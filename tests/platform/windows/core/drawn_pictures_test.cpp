/*
 * Writes two small pictures to a temporary file, reads them back by key, size and scale, then
 * damages the file in several ways and expects lookups to come back null. The bytes of the first
 * good write are kept in memory, and each damaged file is made from them.
 */
#include "platform/windows/drawing/drawn_pictures.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The colour is stored as a raw pixel, so it must already be premultiplied: no channel may exceed
// alpha, as in (64, 0, 0, 128).
QImage Filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// Pixels are taken only from a whole file of this version, drawn by this build of the drawing
/// code; from any other the picture is drawn again, never shown from bytes that may be stale.
TEST(DrawnPictures, AreTakenOnlyFromAWholeFileDrawnByThisBuild) {
    const fs::path folder = fs::temp_directory_path() / ("drawn-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "pictures.dat";
    const QImage first = Filled(16, 16, qRgba(0, 0, 128, 255));
    const QImage second = Filled(8, 4, qRgba(64, 0, 0, 128));
    const std::vector<windows::DrawnPicture> pictures = {{.key = 11, .pixels = first},
                                                         {.key = 22, .pixels = second}};
    ASSERT_TRUE(windows::WriteDrawnPictures(file, pictures));
    // A successful write must leave no file with the .new suffix beside the real one.
    EXPECT_FALSE(fs::exists(folder / "pictures.dat.new"));
    const std::string whole = ReadAll(file);

    {
        const windows::DrawnPictures drawn(file);
        EXPECT_EQ(drawn.Find(11, {16, 16}, 1), first);
        EXPECT_EQ(drawn.Find(22, {8, 4}, 1), second);
        // Size times scale must match the stored pixels: 4x2 at 2 is 8x4.
        EXPECT_EQ(drawn.Find(22, {4, 2}, 2), second) << "the same pixels at twice the scale";
        // Image equality ignores the device pixel ratio, so it is checked separately.
        EXPECT_EQ(drawn.Find(22, {4, 2}, 2).devicePixelRatio(), 2);
        EXPECT_TRUE(drawn.Find(33, {16, 16}, 1).isNull()) << "a picture not drawn";
        // 16x16 at scale 2 would need 32x32 pixels, but key 11 holds 16x16.
        EXPECT_TRUE(drawn.Find(11, {16, 16}, 2).isNull()) << "another scale";
    }

    // The mark is 8 bytes, the build that drew it the 32 after them.
    const std::function<std::string(std::string)> altered[] = {
        [](std::string bytes) { return bytes.substr(0, 20); },
        [](std::string bytes) { return bytes.substr(0, 60); },
        [](std::string bytes) { return bytes.substr(0, bytes.size() - 1); },
        [](std::string bytes) { return bytes.replace(6, 1, "1"); },
        [](std::string bytes) { return bytes.replace(8, 1, 1, char(bytes[8] ^ 1)); },
        [](std::string bytes) { return bytes.replace(8, 32, 32, '\0'); },
    };
    // Kinds 0 to 2 cut the file short: within the build bytes (8 to 39), after them, and by one
    // final byte. Kind 3 changes the mark, 4 and 5 the build.
    for (size_t kind = 0; kind < std::size(altered); ++kind) {
        WriteAll(file, altered[kind](whole));
        const windows::DrawnPictures drawn(file);
        EXPECT_TRUE(drawn.Find(22, {8, 4}, 1).isNull()) << "alteration " << kind;
    }
    fs::remove(file);
    // A missing file must still give a usable object whose lookups return null.
    EXPECT_TRUE(windows::DrawnPictures(file).Find(11, {16, 16}, 1).isNull()) << "no file";
    fs::remove_all(folder);
}

}  // namespace
