#include "schema/lists/stream_list.h"

#include <algorithm>

#include "framework/messages.h"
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
    read.reset();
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
    read = *contents;

    if (Name() == "Login Script") std::ranges::replace(*contents, '\0', ' ');
    return std::move(*contents);
}

bool StreamList::IsStored(File& file, std::string_view contents) const {
    const Result<std::string> stored = file.ReadAll();
    if (!CheckFile(stored.Error(), kRead, str::kCannotReadScript)) return false;
    if (*stored == contents) return true;
    ShowWarning({str::kStreamChangedElsewhere, Model().ObjectTitle()});
    return false;
}

DsResult StreamList::UpdateAttrVals(Buf_T& request) {
    // Emptied, or made where there was none when the object was read: either would replace what
    // another workstation has stored since.
    const bool removes = IsEmpty() && !AsRead().empty() && read;
    const bool makes = !IsEmpty() && AsRead().empty();
    if (removes || makes) {
        std::unique_ptr<File> file;
        const DsResult opened = QXDSOpenStream(NModelDS::context, Model().ObjectName(), Name(),
                                               StreamAccess::kRead, file);
        // One that is not there has nothing to lose, and one that may not be read nothing to
        // compare.
        if (opened == kErrNoSuchAttribute || opened == kErrNoAccess) {
            return OctetList::UpdateAttrVals(request);
        }
        if (!Check(opened, kOpenToRead, str::kCannotOpenScript)) return opened;
        if (!IsStored(*file, makes ? std::string() : *read)) return kErrNoSuchValue;
    }
    return OctetList::UpdateAttrVals(request);
}

bool StreamList::WriteStream() {
    if (IsEmpty() || !unwritten) return true;

    std::unique_ptr<File> file;
    const DsResult opened =
        QXDSOpenStream(NModelDS::context, Model().ObjectName(), Name(), StreamAccess::kWrite, file);
    if (!Check(opened, kOpenToWrite, str::kCannotOpenScript) || (read && !IsStored(*file, *read))) {
        return false;
    }
    // Cut only after the write, so that a refused one leaves the old contents.
    const bool written =
        !file->Seek(0) && CheckFile(file->Write(*unwritten), kWrite, str::kCannotWriteScript) &&
        CheckFile(file->SetLength(unwritten->size()), kTruncate, str::kCannotTruncateScript);
    if (!written) return false;
    // The close stores it, unless another workstation has changed the stream since the open.
    const std::error_code closed = file->Close();
    if (closed == std::errc::device_or_resource_busy) {
        ShowWarning({str::kStreamChangedElsewhere, Model().ObjectTitle()});
        return false;
    }
    if (!CheckFile(closed, kCloseAfterWrite, str::kCannotCloseScript)) return false;
    read = std::exchange(unwritten, std::nullopt);
    return true;
}
