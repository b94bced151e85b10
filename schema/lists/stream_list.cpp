#include "schema/lists/stream_list.h"

#include <algorithm>

#include "platform/system/files.h"
#include "resources/schema/model_strings.h"
#include "schema/messages.h"
#include "schema/models/model_ds_details.h"
#include "schema/outcomes.h"

using qxschema::Check;

namespace {

enum Location {
    kOpenToRead = 1725,
    kRead = 1727,
    kCloseAfterRead = 1728,
    kOpenToWrite = 1729,
    kTruncate = 1730,
    kWrite = 1731,
    kCloseAfterWrite = 1733,
};

bool CheckFile(std::error_code error, Location location, int message) {
    if (error) ERRORMSG(location, message);
    return !error;
}

}  // namespace

std::optional<std::string> StreamList::Get() const {
    if (IsEmpty()) return std::nullopt;
    if (unwritten) return unwritten;
    if (AsRead().empty()) return std::string();
    return ReadStream();
}

void StreamList::Set(std::string_view contents) {
    if (IsEmpty()) AddValue(Octet_String_T());
    unwritten = contents;
}

void StreamList::DeleteStream() {
    DeleteAll();
    unwritten.reset();
}

void StreamList::DeleteDetails() {
    unwritten.reset();
    AttrList::DeleteDetails();
}

std::unique_ptr<AttrElem> StreamList::MakeElem(const DsValue&) const {
    return std::make_unique<OctetString>();
}

std::optional<std::string> StreamList::ReadStream() const {
    std::unique_ptr<File> file;
    const DsResult opened =
        QXDSOpenStream(NModelDS::context, Model().ObjectName(), Name(), StreamAccess::kRead, file);
    if (opened == kErrNoAccess || !Check(opened, kOpenToRead, str::kCannotOpenScript)) {
        return std::nullopt;
    }
    Result<std::string> contents = file->ReadAll();
    if (!CheckFile(contents.Error(), kRead, str::kCannotReadScript)) return std::nullopt;
    CheckFile(file->Close(), kCloseAfterRead, str::kCannotCloseScript);

    if (Name() == "Login Script") std::ranges::replace(*contents, '\0', ' ');
    return std::move(*contents);
}

bool StreamList::WriteStream() {
    if (IsEmpty() || !unwritten) return true;

    std::unique_ptr<File> file;
    const DsResult opened =
        QXDSOpenStream(NModelDS::context, Model().ObjectName(), Name(), StreamAccess::kWrite, file);
    // Cut only after the write, so that a refused one leaves the old contents.
    const bool written =
        Check(opened, kOpenToWrite, str::kCannotOpenScript) &&
        CheckFile(file->Write(*unwritten), kWrite, str::kCannotWriteScript) &&
        CheckFile(file->SetLength(unwritten->size()), kTruncate, str::kCannotTruncateScript) &&
        CheckFile(file->Close(), kCloseAfterWrite, str::kCannotCloseScript);
    if (written) unwritten.reset();
    return written;
}
