#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/system/export.h"
#include "platform/system/format.h"

namespace qxrepl {

/// The partition manager's error reports and its trace file. Each report names the place in the
/// code where it arose, so that a trace reads back to it.
class QX_API NErr {
public:
    NErr() = delete;

    /// No trace.
    static void Init();
    /// Traces into a new file of that name. When it cannot be made, nothing is traced.
    static void Init(const std::string& file);
    static void Finit();
    static bool IsTracing() { return file != nullptr; }

    /// Writes the text to the trace as it stands.
    static void Write(std::string_view text);
    template <typename... Values>
    static void DebugOut(std::string_view format, const Values&... values) {
        if (file) Write(Format(format, values...));
    }

    /// Traces "ERROR: where,type"; type 2 also tells the user that memory ran out.
    static void Report(long where, int type);
    /// Traces, and shows the message that the directory's code stands for unless it is 0.
    static void ReportDSDefault(long where, int error);
    /// The message of the resource library that a directory code is shown with.
    static int MessageFor(int error);

    static bool CheckIndex(int index, int count, long where, int type);
    static bool CheckSuccess(bool value, long where, int type);

private:
    static std::FILE* file;
};

}  // namespace qxrepl
