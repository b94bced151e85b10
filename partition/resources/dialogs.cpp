/*
 * Lays out the partition manager's dialogs and the column titles of its grids as constants, in the
 * notation of namespace res. A dialog pairs its id and caption with a function that builds its
 * tree of rows, columns and controls, and the small helpers before the dialogs give repeated
 * controls one shape. Control ids come unqualified from repl::ctl, while dialog and title ids are
 * spelled in full because the namespaces share names: kReplicas is button 111 here, but dialog
 * 1003.
 */
#include "partition/resources/ids.h"
#include "platform/resources/define.h"

using namespace res;
using namespace repl::ctl;

namespace {

/// The grid of the controls library.
constexpr char kGridClass[] = "Club";

// With LBS_OWNERDRAWFIXED the owner of the list paints the rows, all of one height, and LBS_NOTIFY
// tells it of selections and double clicks, so a dialog that uses this list needs drawing code
// behind it.
Element ObjectList(int id) {
    return ListBox{id}
        .With(LBS_OWNERDRAWFIXED | LBS_NOTIFY | WS_VSCROLL)
        .Chars(44)
        .Lines(14)
        .Wide()
        .Tall();
}

Element Grid(int id, int chars) {
    return Custom{kGridClass, id}.Chars(chars).Lines(10).Wide().Tall();
}

/// A name of the tree, which may be as long as the directory allows.
Element Shown(int id) {
    return LongValue{id}.Chars(40);
}

// The frame has an id of its own, so code can reach the group apart from its radios; which radios
// it holds is up to the dialog.
Element TypeRadios(std::initializer_list<Element> radios) {
    return Group{"Replica Type", Column{radios}, kTypeGroup};
}

// clang-format off

const Dialog kConfirmDialog{repl::dialog::kConfirm, "Partition Manager",
    [] { return Column{
        Text{kQuestion, ""}.Chars(48).Lines(3),
        Buttons{Default{kOk, "&Yes"}, Button{kCancel, "&No"}, Button{kHelp, "&Help"}},
    }; }};

const Dialog kPartitionsDialog{repl::dialog::kPartitions, "Partition Manager",
    [] { return Column{
        Form{{"Context:", Shown(kContext)},
             {"Replica being read:", Shown(kReplicaRead)}},
        Row{
            ObjectList(kPartitionTree),
            ButtonColumn{
                Button{kReplicas, "&Replicas..."},
                Button{kServerPartitions, "&Server Partitions..."},
                Button{kAddPartition, "Create as &New Partition"},
                Button{kDeletePartition, "Merge with &Parent"},
                Button{kMove, "&Move Partition..."},
                Button{kAbortOperation, "&Abort Operation..."},
                Button{kDeleteServer, "&Delete Server"},
                Space{},
                Default{kExit, "E&xit"},
                Button{kHelp, "&Help"},
            },
        },
    }; }};

// The kServer field shows the master replica here, but the server being worked on in other
// dialogs. The time stamp button is built hidden and stays out of sight until code shows it.
const Dialog kReplicasDialog{repl::dialog::kReplicas, "Replicas",
    [] { return Column{
        Form{{"Partition:", Shown(kPartition)},
             {"Master replica:", Shown(kServer)},
             {"Replica being read:", Shown(kReplicaRead)}},
        Row{
            Grid(kReplicaGrid, 72),
            ButtonColumn{
                Button{kAddPartition, "&Add Replica..."},
                Button{kChangeType, "&Change Type..."},
                Button{kDeleteReplica, "&Delete Replica"},
                Button{kSendUpdates, "&Send Updates"},
                Button{kReceiveUpdates, "&Receive Updates"},
                Button{kRepairTimestamps, "Repair &Time Stamps"}.Hidden(),
                Space{},
                Default{kOk, "OK"},
                Button{kHelp, "&Help"},
            },
        },
    }; }};

// There is no Master radio, which agrees with ZRT::ZRTAddReplica turning a request for a master
// into read/write. The caption must stay directly before the list, because Windows passes the
// Alt+S of a static text to the control that follows it.
const Dialog kAddReplicaDialog{repl::dialog::kAddReplica, "Add Replica",
    [] { return Column{
        Form{{"Partition:", Shown(kPartition)},
             {"Context:", Shown(kContext)},
             {"Replica being read:", Shown(kReplicaRead)}},
        "&Server to hold the replica:",
        ObjectList(kServerChooser),
        TypeRadios({Radio{kReadWrite, "Read/&Write"}, Radio{kReadOnly, "Read &Only"}}),
        Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}, Button{kHelp, "&Help"}},
    }; }};

const Dialog kReplicaTypeDialog{repl::dialog::kReplicaType, "Change Replica Type",
    [] { return Column{
        Form{{"Partition:", Shown(kPartition)},
             {"Server:", Shown(kServer)}},
        TypeRadios({Radio{kMaster, "&Master"}, Radio{kReadWrite, "Read/&Write"},
                    Radio{kReadOnly, "Read &Only"}}),
        Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}, Button{kHelp, "&Help"}},
    }; }};

const Dialog kServerPartitionsDialog{repl::dialog::kServerPartitions, "Server Partitions",
    [] { return Column{
        Form{{"Server:", Shown(kServer)},
             {"Replica being read:", Shown(kReplicaRead)}},
        Grid(kServerPartitionGrid, 64),
        Buttons{Default{kExit, "E&xit"}, Button{kHelp, "&Help"}},
    }; }};

// The abort button starts disabled and OK is the default, so Enter does not start an abort when
// the dialog opens.
const Dialog kAbortDialog{repl::dialog::kAbort, "Abort Partition Operation",
    [] { return Column{
        Form{{"Partition:", Shown(kPartition)},
             {"Replica being read:", Shown(kReplicaRead)}},
        Grid(kAbortGrid, 72),
        Buttons{Default{kOk, "OK"}, Button{kAbort, "&Abort Operation"}.Disabled(),
                Button{kHelp, "&Help"}},
    }; }};

// clang-format on

const ColumnTitles kReplicaTitles{repl::titles::kReplicas,
                                  {"Server", "Type", "Synchronized Up To"}};
// Title order is column order, so code that fills the rows has to supply partition first and type
// second.
const ColumnTitles kServerTitles{repl::titles::kServerPartitions, {"Partition", "Type"}};
const ColumnTitles kAbortTitles{repl::titles::kAbort, {"Server", "Type", "State"}};

}  // namespace
