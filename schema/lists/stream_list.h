#pragma once

#include "schema/lists/typed_lists.h"

/// An attribute that is read and written whole, as a file. The list's one value only says that
/// there is such a file.
class QX_API StreamList : public OctetList {
public:
    static constexpr Syntax kSyntax = Syntax::kStream;
    using OctetList::OctetList;

    /// What was set, or else what the directory holds now. None if there is no stream, if the user
    /// may not read it, or after a failure, which is reported.
    std::optional<std::string> Get() const;
    /// For the model's next Modify to write.
    void Set(std::string_view contents);
    /// Has the next Modify remove the attribute.
    void DeleteStream();

    /// Writes what was set, if anything. After a failure it is kept for another attempt. A stream
    /// that has changed since it was read here is not overwritten: that is reported, and what was
    /// set is kept.
    bool WriteStream() override;
    /// A stream removed here goes, and one made here where there was none is made, only while what
    /// is stored is still what was read here; if not, that is reported and the answer is
    /// kErrNoSuchValue.
    DsResult UpdateAttrVals(Buf_T& request) override;
    void DeleteDetails() override;

private:
    std::unique_ptr<AttrElem> MakeElem(const DsValue& value) const override;
    std::optional<std::string> ReadStream() const;
    /// Whether the open stream holds `contents`; reported if not.
    bool IsStored(File& file, std::string_view contents) const;

    std::optional<std::string> unwritten;
    /// What the directory held when it was last read or written here, byte for byte.
    mutable std::optional<std::string> read;
};
