#pragma once

// A details window of computers, as a class's snap-in would make it, for the tests of its parts.

#include "pagectl/details/class_icon.h"
#include "pagectl/fields/bound_controls.h"
#include "pagectl/pages/field_page.h"
#include "schema/models/computer.h"
#include "tests/support/console/console_test.h"

namespace test_details {

enum Controls {
    kOtherName = 110,
    kSerial = 120,
    kOwner = 130,
    kDescription = 140,
    kStatus = 150,
    kServer = 160,
    kServerBrowse = 161,
};

inline constexpr char kIdentify[] = "TESTIDENTIFY";
inline constexpr char kCreate[] = "TESTCREATE";
/// Has the controls of input_dialog.
inline constexpr char kChoice[] = "TESTCHOICE";
inline constexpr char kComputer[] = "Reception.Acme";

TModule& Module();

/// Its fields: the table, and a number that the page has as a member.
class Identification : public IdentificationPage {
public:
    Identification(TWindowsObject* window, NModelDSDetails& model);

private:
    IntEdit status;
};

class ComputerMpew : public NObjectMpew {
public:
    using NObjectMpew::NObjectMpew;

protected:
    void AddPages() override;
};

class AddComputerDlg : public NAddObjectDlg {
public:
    explicit AddComputerDlg(AddLoopRecord& loop);

protected:
    Use<NModel> AddObject() override;
};

using ComputerIcon = NVisIconDSClass<ComputerMpew, AddComputerDlg>;

/// Opens the window on the computer, as its icon does.
void OpenDetails(Console& console, std::string_view object = kComputer);

}  // namespace test_details
