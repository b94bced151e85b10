#pragma once

#include "controls/details/mpew_dialog.h"
#include "controls/grid/club.h"

class NModelFSEntry;

namespace qxpagesc {

/// What an entry is called in each name space of its volume. It changes nothing.
class NFSDlgDirFileID final : public MpewDialog {
public:
    enum class Kind { kDirectory, kFile };

    NFSDlgDirFileID(TWindowsObject* parent, NModelFSEntry& model, Kind kind);

protected:
    void SetupWindow() override;

private:
    NModelFSEntry& model;
    const Kind kind;
    NClub grid;
};

}  // namespace qxpagesc
