#pragma once

#include "pages/files/file_facts_base.h"
#include "platform/classes/combo_box.h"

class NModelFSPlainFile;

namespace qxpagesc {

/// A file's size, dates, owner, last modifier and archiver, and the search mode of a program.
class NFSDlgFileFacts final : public NFSDlgFacts {
public:
    NFSDlgFileFacts(TWindowsObject* parent, NModelFSPlainFile& model);

protected:
    bool SetupOwn() override;
    bool StoreOwn() override;
    bool IsChange(int control, int notification) const override;

private:
    NModelFSPlainFile& file;
    const bool isProgram;
    TComboBox searchMode;
};

}  // namespace qxpagesc
