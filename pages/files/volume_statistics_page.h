#pragma once

#include <cstdint>

#include "controls/details/mpew_dialog.h"
#include "framework/list_box.h"
#include "pages/files/volume_pie_graph.h"

class NModelFSVolume;

namespace qxpagesc {

/// The share of `total` that is not `free`, rounded down; 0 when there is no total. Figures of
/// large volumes fill most of 32 bits, so this counts in 64.
QX_API int UsedPercent(std::uint64_t total, std::uint64_t free);
/// What compression saves of `before`, in per cent; 0 when nothing was compressed.
QX_API int CompressionSaving(std::uint64_t before, std::uint64_t after);

/// What the server says of a volume: its space, its entries and, as far as the server can tell,
/// its name spaces, features and migrated, compressed and deleted files. It changes nothing.
class MyVolumeFactsDialog : public MpewDialog {
public:
    MyVolumeFactsDialog(TWindowsObject* window, NModelFSVolume& volume);

protected:
    void SetupWindow() override;

private:
    void ShowSpace();
    void ShowEntries();
    void ShowNameSpaces();
    void ShowExtendedFigures();
    void ShowDeletedSizes();

    NModelFSVolume& volume;
    NSPieGraphControl spacePie;
    NSPieGraphControl entriesPie;
    NListBox features;
    NListBox nameSpaces;
};

}  // namespace qxpagesc
