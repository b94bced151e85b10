/*
 * Asks for the settings of a printer's port and for its network address restriction. RunPortDialog
 * picks a dialog by the record's printer type; each dialog fills its controls from the record in
 * SetupWindow and writes them back in CanClose. They write straight into the record they are
 * given, so the caller passes a copy that it can drop. ConnectionChoice and LineControl hold what
 * the parallel, serial and AIO dialogs have in common. RunRestrictionDialog gathers its addresses
 * in a list of its own and touches the caller's list only after OK.
 */
#include "print/printers/port_dialogs.h"

#include <algorithm>
#include <optional>

#include "framework/dialog.h"
#include "framework/messages.h"
#include "pagectl/addresses/address_dialog.h"
#include "platform/classes/button.h"
#include "platform/classes/combo_box.h"
#include "platform/system/format.h"
#include "platform/system/text.h"
#include "print/printers/spin_choice.h"
#include "print/printers/string_lists.h"
#include "resources/pagectl/addresses.h"
#include "resources/print_printers/printers.h"
#include "schema/lists/typed_lists.h"

namespace qxprtdev {
namespace {

using namespace printer_port;

// The counts say how many strings each list takes from the resources. For the ports, the parity
// and the stop bits it is the position in the list that gets stored, so changing the order of
// those strings would change the meaning of records already kept.
constexpr int kParallelPortCount = 3;
constexpr int kSerialPortCount = 4;
constexpr int kInterruptCount = 9;
constexpr int kBaudRateCount = 8;
constexpr int kDataBitsCount = 4;
constexpr int kStopBitsCount = 3;
constexpr int kParityCount = 3;
// The serial dialog stores the number of data bits itself, and its list begins at 5: position 3
// stands for 8 bits.
constexpr int kFewestDataBits = 5;
constexpr unsigned kLargestAioNumber = 255;
// Leaves room for numbers above 255, so that CfigIntEdit can see such a number and point it out.
constexpr int kNumberDigits = 5;
constexpr int kAppleTextLength = 34;
constexpr int kUnixTextLength = 256;

/// The base of the port dialogs: the copy of the record that OK writes, and the help. Its own
/// CanClose asks the fields, which refuse at OK what was pasted that they would not take typed.
class PortDialog : public NDialog {
public:
    // The record is held by reference and must outlive the dialog.
    PortDialog(TWindowsObject* parent, const char* name, QXPS_PConfig& record, HelpContext help)
        : NDialog(parent, name), record(record) {
        BindHelp(kHelp, help);
    }

protected:
    QXPS_PConfig& record;
};

/// Which way the print server reaches the port.
class ConnectionChoice {
public:
    explicit ConnectionChoice(const TDialog& dialog) : dialog(dialog) {}

    // Any type other than 1 shows as manual loading, and Chosen then gives 0 for it.
    void Show(std::uint16_t connectionType) const {
        dialog.CheckItem(kAutoLoad, connectionType == 1);
        dialog.CheckItem(kManualLoad, connectionType != 1);
    }
    std::uint16_t Chosen() const { return dialog.IsItemChecked(kManualLoad) ? 0 : 1; }

private:
    const TDialog& dialog;
};

/// The speed and the framing of a serial line, each a position in its list.
class LineControl {
public:
    // Creates the four spins as children of the dialog and keeps only references to them, so it
    // can be used only as long as they exist.
    explicit LineControl(TWindowsObject* dialog)
        : baudRate(dialog->MakeChild<SpinChoice>(kBaudRate, kBaudRateSpin,
                                                 ResourceStrings(str::kBaudRates, kBaudRateCount))),
          dataBits(dialog->MakeChild<SpinChoice>(kDataBits, kDataBitsSpin,
                                                 ResourceStrings(str::kDataBits, kDataBitsCount))),
          stopBits(dialog->MakeChild<SpinChoice>(kStopBits, kStopBitsSpin,
                                                 ResourceStrings(str::kStopBits, kStopBitsCount))),
          parity(dialog->MakeChild<SpinChoice>(kParity, kParitySpin,
                                               ResourceStrings(str::kParities, kParityCount))) {}

    SpinChoice& baudRate;
    SpinChoice& dataBits;
    SpinChoice& stopBits;
    SpinChoice& parity;
};

std::uint16_t Position(const SpinChoice& choice) {
    return static_cast<std::uint16_t>(choice.Position());
}

// Serves both the parallel and the serial port. The type decides the template, the help and the
// list of ports, and only a serial port gets the controls for the line.
class NCommDialog : public PortDialog {
public:
    // IsSerial is static and takes the record, because the base needs its answer before the member
    // serial is initialised.
    NCommDialog(TWindowsObject* parent, QXPS_PConfig& record)
        : PortDialog(parent, IsSerial(record) ? kSerialTemplate : kParallelTemplate, record,
                     IsSerial(record) ? help::kSerialPort : help::kParallelPort),
          serial(IsSerial(record)),
          port(this, kPort),
          interrupt(this, kInterrupt) {
        if (serial) line.emplace(this);
        OnChild(kUseInterrupts, BN_CLICKED, [this] { ChooseInterrupts(true); });
        OnChild(kPolled, BN_CLICKED, [this] { ChooseInterrupts(false); });
    }

    bool CanClose() override {
        PrinterPortSettings& settings = record.port;
        // No selection is -1, which the cast would turn into 65535; it is stored as 0, the first
        // port, instead.
        settings.port = static_cast<std::uint16_t>(std::max(port.GetSelIndex(), 0));
        settings.connectionType = ConnectionChoice(*this).Chosen();
        settings.useInterrupts = IsItemChecked(kUseInterrupts);
        // With polling the stored interrupt is left alone, so that a later switch back to
        // interrupts shows the same number again.
        if (settings.useInterrupts) {
            // The number is taken from the text of the entry and not from its position, matching
            // the way ChooseInterrupts looks it up.
            settings.interrupt = static_cast<std::uint16_t>(LeadingInteger(interrupt.Text()));
        }
        if (line) {
            settings.baudRate = Position(line->baudRate);
            settings.dataBits =
                static_cast<std::uint16_t>(line->dataBits.Position() + kFewestDataBits);
            settings.stopBits = Position(line->stopBits);
            settings.parity = Position(line->parity);
            settings.xonXoff = IsItemChecked(kXonXoff);
        }
        return true;
    }

protected:
    void SetupWindow() override {
        PortDialog::SetupWindow();
        const PrinterPortSettings& settings = record.port;
        // The list must be filled before ChooseInterrupts, which searches it for the record's
        // interrupt.
        AddResourceStrings(interrupt, str::kInterrupts, kInterruptCount);
        ChooseInterrupts(settings.useInterrupts != 0);
        ConnectionChoice(*this).Show(settings.connectionType);
        if (serial) {
            AddResourceStrings(port, str::kSerialPorts, kSerialPortCount);
            line->baudRate.SetPosition(settings.baudRate);
            line->dataBits.SetPosition(settings.dataBits - kFewestDataBits);
            line->stopBits.SetPosition(settings.stopBits);
            line->parity.SetPosition(settings.parity);
            CheckItem(kXonXoff, settings.xonXoff != 0);
        } else {
            AddResourceStrings(port, str::kParallelPorts, kParallelPortCount);
        }
        // Comes after the branch above, since the list needs its strings before one of them can be
        // selected.
        port.SetSelIndex(settings.port);
    }

private:
    static bool IsSerial(const QXPS_PConfig& record) {
        return record.printerType == PrinterType::kSerial;
    }

    /// The interrupt shown is the record's, which polling leaves as it is.
    void ChooseInterrupts(bool use) {
        // Sets both buttons itself, so that it works alike for a click and for the first display
        // from SetupWindow.
        CheckItem(kUseInterrupts, use);
        CheckItem(kPolled, !use);
        EnableItems({kInterruptLabel, kInterrupt}, use);
        if (use) {
            // The search is for the exact text, and the format pads to two characters: interrupt 7
            // is looked up as " 7". The strings in the resources have to be written the same way.
            interrupt.SetSelIndex(interrupt.FindExactString(Format("%2d", record.port.interrupt)));
        } else {
            interrupt.SetSelIndex(-1);
        }
    }

    const bool serial;
    TComboBox port;
    TComboBox interrupt;
    // Empty for a parallel port, which is what CanClose goes by when it leaves the line settings
    // untouched.
    std::optional<LineControl> line;
};

/// Digits only, of a number up to 255. One that is larger is pointed out at once.
class CfigIntEdit : public BaseQXEdit {
public:
    CfigIntEdit(TWindowsObject* parent, int id)
        : BaseQXEdit(parent, id, kNumberDigits, EditMode::kDigits) {
        // The warning is posted and not shown from within the notification, so that the edit
        // finishes handling the change before a message box takes the focus.
        OnNotify(EN_CHANGE, [this] {
            if (GetVal() > kLargestAioNumber) Post(kValidate);
        });
        OnMessage(kValidate, [this] { Report(); });
    }

    /// An empty field counts as 0.
    unsigned GetVal() const { return static_cast<unsigned>(ParseInteger(Text()).value_or(0)); }
    void Report() const {
        ShowWarning(str::kInvalidEntry);
        Focus();
    }

private:
    static constexpr unsigned kValidate = WM_USER + 100;
};

// Holds the three numbers as typed text and the line as spins. Its record differs from that of the
// serial port: the speed is a code from kAioBaudCodes, the data bits are a position, and the
// parity has its own order.
class NAioDlg : public PortDialog {
public:
    NAioDlg(TWindowsObject* parent, QXPS_PConfig& record)
        : PortDialog(parent, kAioTemplate, record, help::kAioPort),
          port(this, kPort),
          hardwareType(this, kHardwareType),
          board(this, kBoard),
          line(this) {}

    bool CanClose() override {
        if (!PortDialog::CanClose()) return false;
        // All three numbers are checked before the first is stored, so a refused OK leaves the
        // record as it was. The check is needed here too because the warning during typing does
        // not take the number out of the field.
        for (const CfigIntEdit* edit : {&port, &hardwareType, &board}) {
            if (edit->GetVal() <= kLargestAioNumber) continue;
            edit->Report();
            return false;
        }
        AioSettings& settings = record.aio;
        settings.port = static_cast<std::uint8_t>(port.GetVal());
        settings.hardwareType = static_cast<std::uint16_t>(hardwareType.GetVal());
        settings.board = static_cast<std::uint8_t>(board.GetVal());
        settings.connectionType = ConnectionChoice(*this).Chosen();
        // The position indexes the table of codes, so the strings of the baud rates must stand in
        // the same order as kAioBaudCodes.
        settings.baudCode = kAioBaudCodes[line.baudRate.Position()];
        settings.dataBits = Position(line.dataBits);
        settings.stopBits = Position(line.stopBits);
        settings.parity = SwapParity(Position(line.parity));
        settings.xonXoff = IsItemChecked(kXonXoff);
        return true;
    }

protected:
    void SetupWindow() override {
        PortDialog::SetupWindow();
        const AioSettings& settings = record.aio;
        port.SetText(std::to_string(settings.port));
        hardwareType.SetText(std::to_string(settings.hardwareType));
        board.SetText(std::to_string(settings.board));
        ConnectionChoice(*this).Show(settings.connectionType);
        // Looks up the position that belongs to the stored code, the reverse of what CanClose
        // does. A code that the table lacks is used as the position itself.
        const auto* code = std::ranges::find(kAioBaudCodes, settings.baudCode);
        line.baudRate.SetPosition(code != kAioBaudCodes.end()
                                      ? static_cast<int>(code - kAioBaudCodes.begin())
                                      : settings.baudCode);
        line.dataBits.SetPosition(settings.dataBits);
        line.stopBits.SetPosition(settings.stopBits);
        line.parity.SetPosition(SwapParity(settings.parity));
        CheckItem(kXonXoff, settings.xonXoff != 0);
    }

private:
    /// The board codes odd parity as 1 and even as 2, where the list has even before odd.
    static std::uint16_t SwapParity(std::uint16_t parity) {
        // Swapping twice gives the old value, so the one function serves for loading and for
        // storing; 0 and anything above 2 pass through unchanged.
        return parity == 1 ? 2 : parity == 2 ? 1 : parity;
    }

    CfigIntEdit port;
    CfigIntEdit hardwareType;
    CfigIntEdit board;
    LineControl line;
};

/// Stores the edit's text in the field, or points out one that does not fit.
template <std::size_t N>
bool StoreText(const TEdit& edit, std::array<char, N>& field) {
    // The size of the field comes from the array type, so each call checks against the field it
    // fills. The false result is what makes CanClose keep the dialog open, with the focus in the
    // edit at fault.
    if (StoreFieldText(field, edit.Text())) return true;
    ShowWarning(str::kPortTextTooLong);
    edit.Focus();
    return false;
}

class NAppleDlg : public PortDialog {
public:
    NAppleDlg(TWindowsObject* parent, QXPS_PConfig& record)
        : PortDialog(parent, kAppleTalkTemplate, record, help::kAppleTalkPort),
          name(this, kAppleName, kAppleTextLength),
          type(this, kAppleType),
          zone(this, kAppleZone, kAppleTextLength) {}

    bool CanClose() override {
        if (!PortDialog::CanClose()) return false;
        // Works on a copy because the name may fit and the zone may not; the record takes the
        // settings only once both are stored.
        AppleTalkSettings settings = record.apple;
        if (!StoreText(name, settings.name) || !StoreText(zone, settings.zone)) return false;
        (void)StoreFieldText(settings.type, type.GetSelString());
        settings.hidePrinter = IsItemChecked(kHidePrinter);
        settings.printErrors = IsItemChecked(kPrintErrors);
        record.apple = settings;
        return true;
    }

protected:
    void SetupWindow() override {
        PortDialog::SetupWindow();
        const AppleTalkSettings& settings = record.apple;
        name.SetText(FieldText(settings.name));
        zone.SetText(FieldText(settings.zone));
        AddResourceStrings(type, str::kAppleTypes, str::kAppleTypeCount);
        // The record keeps the type as text, not as a position, so the entry is found by its exact
        // wording.
        type.SetSelIndex(type.FindExactString(FieldText(settings.type)));
        CheckItem(kHidePrinter, settings.hidePrinter != 0);
        CheckItem(kPrintErrors, settings.printErrors != 0);
    }

private:
    BaseQXEdit name;
    TComboBox type;
    BaseQXEdit zone;
};

class NUnixDlg : public PortDialog {
public:
    NUnixDlg(TWindowsObject* parent, QXPS_PConfig& record)
        : PortDialog(parent, kUnixTemplate, record, help::kUnixPort),
          host(this, kUnixHost, kUnixTextLength),
          printer(this, kUnixPrinter, kUnixTextLength) {}

    bool CanClose() override {
        if (!PortDialog::CanClose()) return false;
        UnixSettings settings = record.remote;
        // The printer is not looked at until the host fits, so the user gets one warning at a
        // time. As in the AppleTalk dialog, the record is assigned only when both have been
        // accepted.
        if (!StoreText(host, settings.host) || !StoreText(printer, settings.printer)) return false;
        record.remote = settings;
        return true;
    }

protected:
    void SetupWindow() override {
        PortDialog::SetupWindow();
        host.SetText(FieldText(record.remote.host));
        printer.SetText(FieldText(record.remote.printer));
    }

private:
    BaseQXEdit host;
    BaseQXEdit printer;
};

// Expects the texts in the order of kIpxFields: the network first, then the node.
NetAddress MakeIpx(const AddressForm::Texts& texts) {
    return {AddressType::kIpx, texts[0], texts[1], ""};
}

// The lengths are in hexadecimal digits: 8 for the 4 bytes of an IPX network number and 12 for the
// 6 bytes of a node address.
constexpr AddressField kIpxFields[] = {
    {address_dialog::kIpxNetwork, AddressField::Type::kHexadecimal, 8, "FFFFFFFF"},
    {address_dialog::kIpxNode, AddressField::Type::kHexadecimal, 12, "FFFFFFFFFFFF"},
};

/// Starts from an address that stands for any, which OK can take as it is.
const AddressForm kRestrictionForm{address_dialog::kIpxTemplate,
                                   help::kIpxAddress,
                                   kIpxFields,
                                   MakeIpx,
                                   0,
                                   AddressForm::Ready::kAtOnce,
                                   true};

}  // namespace

// Any result but IDOK comes back as false, on which CommunicationsDlg drops its copy.
bool RunPortDialog(TWindowsObject* parent, QXPS_PConfig& record) {
    switch (record.printerType) {
    case PrinterType::kParallel:
    case PrinterType::kSerial: return NCommDialog(parent, record).Execute() == IDOK;
    case PrinterType::kAppleTalk: return NAppleDlg(parent, record).Execute() == IDOK;
    case PrinterType::kUnix: return NUnixDlg(parent, record).Execute() == IDOK;
    case PrinterType::kAio: return NAioDlg(parent, record).Execute() == IDOK;
    default: return true;
    }
}

// The dialog works on a new, empty list and not on the present restriction. After OK the new
// addresses replace all the old ones instead of being added to them; after a cancel the
// restriction has not been touched.
bool RunRestrictionDialog(TWindowsObject* parent, NetList& restriction) {
    NetList chosen;
    if (NAddressDialog(parent, kRestrictionForm, chosen).Execute() != IDOK) return false;
    restriction.DeleteAll();
    for (const DsValue& value : chosen.Values()) restriction.AddValue(value);
    return true;
}

}  // namespace qxprtdev
