/*
 * Reports go to an optional trace file, and those that concern the user also go to a message box
 * with a text from the resource library. The open file is shared by the whole module, and a null
 * file means that tracing is off, so reports may be made before Init and after Finit.
 */
#include "partition/errors.h"

#include <algorithm>
#include <utility>

#include "framework/fatal_message_dialog.h"
#include "partition/app_resource.h"
#include "partition/resources/ids.h"

namespace qxrepl {
namespace {

// Pairs of directory code and message id. 28 and 35 stand for themselves, so a caller can pass
// such a message id in place of a directory code.
constexpr std::pair<int, int> kMessages[] = {
    {-150, 6},  {-301, 14}, {-321, 25}, {-332, 15}, {-333, 9},  {-601, 11}, {-602, 13}, {-603, 10},
    {-605, 12}, {-624, 20}, {-626, 2},  {-635, 29}, {-637, 32}, {-641, 33}, {-647, 31}, {-654, 18},
    {-655, 7},  {-656, 3},  {-657, 22}, {-658, 24}, {-660, 19}, {-663, 4},  {-668, 5},  {-672, 8},
    {-673, 21}, {-679, 17}, {-684, 23}, {-687, 34}, {-698, 30}, {28, 28},   {35, 35},
};

constexpr int kMemoryReport = 2;

}  // namespace

std::FILE* NErr::file = nullptr;

void NErr::Init() {
    Finit();
}

void NErr::Init(const std::string& name) {
    Finit();
    file = std::fopen(name.c_str(), "w");
}

void NErr::Finit() {
    // Nulling the pointer makes a second call harmless, which both Init functions rely on.
    if (file) std::fclose(std::exchange(file, nullptr));
}

void NErr::Write(std::string_view text) {
    if (!file) return;
    std::fwrite(text.data(), 1, text.size(), file);
    // Flushed after each text, so that the trace is complete up to the last report if the program
    // dies.
    std::fflush(file);
}

void NErr::Report(long where, int type) {
    DebugOut("ERROR: %ld,%d\n", where, type);
    if (type == kMemoryReport)
        NFatalMsgDlg::Display(repl::str::kModule, repl::str::kOutOfMemory, where, 0,
                              NAppResource::Library());
}

void NErr::ReportDSDefault(long where, int error) {
    DebugOut("ERROR: %ld,%d\n", where, error);
    if (error == 0) return;
    NFatalMsgDlg::Display(repl::str::kModule, MessageFor(error), where, error,
                          NAppResource::Library());
}

int NErr::MessageFor(int error) {
    const auto* found = std::ranges::find(kMessages, error, &std::pair<int, int>::first);
    // For example -601 gives message 11, while a code missing from the table gives kUnexpected.
    return found == std::end(kMessages) ? repl::str::kUnexpected : found->second;
}

bool NErr::CheckIndex(int index, int count, long where, int type) {
    const bool inside = index >= 0 && index < count;
    if (!inside) Report(where, type);
    return inside;
}

bool NErr::CheckSuccess(bool value, long where, int type) {
    if (!value) Report(where, type);
    return value;
}

}  // namespace qxrepl
