#pragma once

// What the facts pages of directories and files share: dates and times, and the objects that own,
// changed and archived the entry.

#include <memory>
#include <span>

#include "client/common/file_records.h"
#include "controls/buttons/browse_button.h"
#include "controls/details/mpew_dialog.h"
#include "controls/spin/spin_control.h"
#include "fsmodel/entry_model.h"
#include "pages/files/file_entry_readable.h"
#include "platform/classes/edit.h"

namespace qxpagesc {

class NFSDlgFacts : public MpewDialog {
public:
    /// A date or a time of the entry.
    struct Stamp {
        int control;
        bool isTime;
        std::uint16_t (*read)(NModelFSEntry&);
        void (*write)(NModelFSEntry&, std::uint16_t);
        /// Only the entry's supervisor may change it; else whoever may modify it.
        bool needsSupervisor;
        /// A date that the user cannot change, shown without its arrows.
        bool fixed = false;
        /// The time that is emptied when this date is 0.
        int timeOfDate = 0;
    };
    /// An object that the entry names.
    struct Person {
        int edit;
        int browse;
        ObjectId (*read)(NModelFSEntry&);
        void (*write)(NModelFSEntry&, ObjectId);
        bool needsSupervisor;
        /// That the object no longer exists.
        int missing;
        int placeRead;
        int placeStore;
    };
    /// What the user is told when reading or writing fails.
    struct Messages {
        int cannotInit;
        /// Also of a name that cannot be stored.
        WriteMessages write;
        int placeRights;
        /// Whether a name that cannot be stored keeps the page open.
        bool nameRefuses;
    };

    // The rows that both pages have. An archiving that needs the supervisor needs it for both.

    static constexpr Stamp CreatedDate(int control) {
        return {control,
                false,
                [](NModelFSEntry& e) { return e.CreationDate(); },
                [](NModelFSEntry& e, std::uint16_t v) { e.SetCreationDate(v); },
                false,
                true};
    }
    static constexpr Stamp CreatedTime(int control) {
        return {control,
                true,
                [](NModelFSEntry& e) { return e.CreationTime(); },
                [](NModelFSEntry& e, std::uint16_t v) { e.SetCreationTime(v); },
                false,
                true};
    }
    static constexpr Stamp ModifiedDate(int control, int time) {
        return {control,
                false,
                [](NModelFSEntry& e) { return e.ModifyDate(); },
                [](NModelFSEntry& e, std::uint16_t v) { e.SetModifyDate(v); },
                false,
                false,
                time};
    }
    static constexpr Stamp ModifiedTime(int control) {
        return {control, true, [](NModelFSEntry& e) { return e.ModifyTime(); },
                [](NModelFSEntry& e, std::uint16_t v) { e.SetModifyTime(v); }, false};
    }
    static constexpr Stamp ArchivedDate(int control, int time, bool needsSupervisor) {
        return {control,
                false,
                [](NModelFSEntry& e) { return e.LastArchivedDate(); },
                [](NModelFSEntry& e, std::uint16_t v) { e.SetLastArchivedDate(v); },
                needsSupervisor,
                false,
                time};
    }
    static constexpr Stamp ArchivedTime(int control, bool needsSupervisor) {
        return {control, true, [](NModelFSEntry& e) { return e.LastArchivedTime(); },
                [](NModelFSEntry& e, std::uint16_t v) { e.SetLastArchivedTime(v); },
                needsSupervisor};
    }
    static constexpr Person Owner(int edit, int browse, int missing, int placeRead,
                                  int placeStore) {
        return {edit,
                browse,
                [](NModelFSEntry& e) { return e.OwnerID(); },
                [](NModelFSEntry& e, ObjectId id) { e.SetOwnerID(id); },
                true,
                missing,
                placeRead,
                placeStore};
    }
    static constexpr Person Archiver(int edit, int browse, int missing, int placeRead,
                                     int placeStore) {
        return {edit,
                browse,
                [](NModelFSEntry& e) { return e.LastArchiverID(); },
                [](NModelFSEntry& e, ObjectId id) { e.SetLastArchiverID(id); },
                false,
                missing,
                placeRead,
                placeStore};
    }

    bool CanClose() override;

protected:
    NFSDlgFacts(TWindowsObject* parent, int templateId, NModelFSEntry& model,
                std::span<const Stamp> stamps, std::span<const Person> people,
                const Messages& messages);
    ~NFSDlgFacts() override;

    void SetupWindow() override;
    void WMCommand(TMessage& message) override;

    /// Enables the controls of the table, and whatever else the page has.
    virtual void EnableControls();
    /// What the page shows besides the table. False closes the page.
    virtual bool SetupOwn() { return true; }
    /// What the page stores besides the table. False keeps the window open.
    virtual bool StoreOwn() { return true; }
    /// A notification that changes the page.
    virtual bool IsChange(int control, int notification) const;

    bool UserRights(FileRights mask) const { return rights & mask; }
    bool CanEdit() const { return UserRights(kFileRightModify | kFileRightSupervisor); }
    bool IsReady() const { return ready; }
    /// Reports an unexpected failure of the page.
    void Report(int message, int place, long code) const;

    NModelFSEntry& model;

private:
    void Browse(const Person& person);
    bool StoreStamps();
    bool StorePeople();

    std::span<const Stamp> stamps;
    std::span<const Person> people;
    const Messages& messages;
    std::vector<std::unique_ptr<NSpinControl>> stampControls;
    std::vector<std::unique_ptr<TEdit>> personEdits;
    std::vector<std::unique_ptr<NBrowseButton>> browseButtons;
    std::string browseContext;
    FileRights rights = 0;
    bool ready = false;
};

}  // namespace qxpagesc
