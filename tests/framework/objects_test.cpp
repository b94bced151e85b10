/*
 * Tests the framework's basic objects without the Framework fixture: strings counted in
 * characters, uses and dependents, the lookup of a model by class and name, stored browser filters
 * and sort orders, shared class names and the login check. Several update cases let a listener
 * drop or destroy something from inside its own call, then compare what was heard with what is
 * left. Cases that store settings first set up a temporary home or a test network.
 */
#include <thread>

#include "framework/containers/interned.h"
#include "framework/containers/string.h"
#include "framework/preferences/filter_prefs.h"
#include "framework/settings.h"
#include "framework/who_am_i.h"
#include "tests/framework/fixture.h"
#include "tests/support/network/test_network.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

TEST(Strings, AreEditedByCharactersAndNeverPastTheirEnd) {
    NString text = "aßcß";
    // Four characters, though six bytes in UTF-8. Positions count from 0, so the second ß is at 3
    // and a search from 4 starts at the end.
    EXPECT_EQ(text.NSstrlen(), 4u);
    EXPECT_EQ(text.Index("ß", 2), 3u);
    EXPECT_EQ(text.Index("ß", 4), std::nullopt);
    // Both calls reach beyond the four characters and change nothing; they are not cut to fit.
    text.Remove(2, 5);
    text.Insert(5, "x");
    EXPECT_EQ(text, "aßcß");
    text.Remove(1, 2);
    text.Insert(2, "éé");
    text.Truncate(3);
    EXPECT_EQ(text, "aßé");
    // Leading and repeated separators yield no empty pieces.
    EXPECT_THAT(QXLSTRTOK(",,a,;b", ",;"), ElementsAre("a", "b"));
}

TEST(Updates, AnObjectLivesUntilItsLastUseEnds) {
    Listener listener;
    Use<NModel> first = MakeLeaf("Ann", &listener);
    // A Watch does not count as a use: the 2 below are first and second, and the watch turns empty
    // once both have ended.
    const Watch<NModel> model(first.Get());
    Use<LeafModel> second = first.As<LeafModel>();
    EXPECT_EQ(model->UseCount(), 2);

    first = nullptr;
    model->NotifyDependents(NUPDATE_MODIFIED);
    // Ending the last use destroys the model, but the listener attached through it hears no
    // NUPDATE_DESTROYED.
    second = nullptr;
    EXPECT_FALSE(model);
    EXPECT_THAT(listener.heard, ElementsAre(NUPDATE_MODIFIED));
}

TEST(Updates, ADependentAndItsObjectMayEndInEitherOrder) {
    auto shortLived = std::make_unique<Listener>();
    const Use<LeafModel> model = MakeLeaf("Ann", shortLived.get());
    shortLived.reset();
    // A listener that ends first takes itself off the model's list, so no dangling pointer is left
    // to notify.
    EXPECT_EQ(model->DependentCount(), 0u);

    Listener longLived;
    auto object = std::make_unique<NUpdate>();
    // The unique_ptr owns this object, so it can end while a use remains. The use is already empty
    // when its dependent hears of the end.
    const Use<NUpdate> use(object.get(), &longLived);
    longLived.onUpdate = [&](auto&) { EXPECT_FALSE(use); };
    object.reset();
    EXPECT_THAT(longLived.heard, ElementsAre(NUPDATE_DESTROYED));
}

TEST(Updates, DependentsMayComeAndGoWhileTheyAreTold) {
    NUpdate object;
    auto first = std::make_unique<Listener>();
    auto second = std::make_unique<Listener>();
    Listener third, newcomer;
    for (Listener* listener : {first.get(), second.get(), &third}) object.DepAdd(listener);
    second->onUpdate = [](auto&) { ADD_FAILURE(); };
    // The first listener destroys itself inside its own call, removes the second before its turn
    // and adds a newcomer. The same round must skip the second, still reach the third and leave
    // the newcomer untold.
    first->onUpdate = [&](auto&) {
        first.reset();
        second.reset();
        object.DepAdd(&newcomer);
    };
    third.onUpdate = [](const NUpdateEvent& event) { EXPECT_EQ(event.name, "Bob.Acme"); };

    object.NotifyDependents(NUPDATE_MODIFIED, "Bob.Acme", "User");
    EXPECT_THAT(third.heard, ElementsAre(NUPDATE_MODIFIED));
    EXPECT_THAT(newcomer.heard, IsEmpty());
}

TEST(Updates, ADependentMayEndTheSender) {
    Listener listener;
    Use<LeafModel> model = MakeLeaf("Ann", &listener);
    // This drops the only use, so the model ends while its own ChangeName is still running.
    // Neither the object nor its new name may be touched or left findable after that.
    listener.onUpdate = [&](auto&) { model = nullptr; };
    model->ChangeName("Anna");
    EXPECT_EQ(NModel::AlreadyPresent("User", "Anna"), nullptr);
}

TEST(Updates, DeletingChangesNothingUnlessTheRemovalSucceeds) {
    Listener leaver, stayer;
    Use<LeafModel> left = MakeLeaf("Ann", &leaver);
    // Two uses of one model, each with its own dependent, so the two can part ways during the
    // deletion.
    const Use<LeafModel> kept(left.Get(), &stayer);
    leaver.onUpdate = [&](auto&) { left = nullptr; };

    kept->removable = false;
    EXPECT_EQ(NUpdate::Delete(kept.Get()), NUpdate::kRemovalRefused);
    kept->removable = true;
    kept->removalError = kErrNoSuchEntry;
    EXPECT_EQ(NUpdate::Delete(kept.Get()), kErrNoSuchEntry);
    EXPECT_THAT(stayer.heard, IsEmpty());

    kept->removalError = 0;
    // Both listeners hear NUPDATE_DELETE. The leaver gives up its use in that call, so
    // NUPDATE_DESTROYED reaches the stayer alone. The model ends although kept still uses it,
    // which is why kept is empty afterwards.
    EXPECT_EQ(NUpdate::Delete(kept.Get()), 0);
    EXPECT_FALSE(kept);
    EXPECT_THAT(leaver.heard, ElementsAre(NUPDATE_DELETE));
    EXPECT_THAT(stayer.heard, ElementsAre(NUPDATE_DELETE, NUPDATE_DESTROYED));
}

TEST(Updates, AHundredThousandDependentsAreToldAndMayLeaveAsTheyAreTold) {
    NUpdate object;
    std::vector<Listener> listeners(100'000);
    for (Listener& listener : listeners) {
        object.DepAdd(&listener);
        // Each listener leaves during the round. If every removal searched or shifted the whole
        // list, 100,000 of them would take some 5 billion steps.
        listener.onUpdate = [&](auto&) { NUpdate::DepRemove(&object, &listener, false); };
    }
    object.NotifyDependents(NUPDATE_REFRESH);
    EXPECT_EQ(object.DependentCount(), 0u);
}

TEST(Models, ARenameMovesTheKeyAndTellsTheDependents) {
    Listener listener;
    Use<LeafModel> stale = MakeLeaf("Anna");
    const Use<LeafModel> model = MakeLeaf("Ann", &listener);
    model->ChangeName("Anna");
    // The rename took over the key that stale had held, so the end of stale must not erase the
    // entry now belonging to model.
    stale = nullptr;

    EXPECT_EQ(NModel::AlreadyPresent("User", "Ann"), nullptr);
    EXPECT_EQ(NModel::AlreadyPresent("user", "ANNA"), model.Get());
    // Class and name are kept apart in the key; simply joined, "UserA" and "nna" would match
    // "User" and "Anna".
    EXPECT_EQ(NModel::AlreadyPresent("UserA", "nna"), nullptr);
    EXPECT_THAT(listener.heard, ElementsAre(NUPDATE_RENAME));
}

TEST(Models, ASecondModelOfAnObjectNeverEvictsTheFirst) {
    const Use<LeafModel> first = MakeLeaf("Ann");
    MakeLeaf("Ann");
    // These leaves are temporaries that end with their statements. Neither their end nor the
    // rename may remove the entry for Ann, which belongs to first.
    MakeLeaf("Ann")->ChangeName("Anna");
    EXPECT_EQ(NModel::AlreadyPresent("User", "Ann"), first.Get());
}

TEST(Filters, AreReadInTheirStoredFormat) {
    const TemporaryHome home;
    // The first two fields are filters, each closed by an underscore, so a lone underscore is an
    // empty filter. The remaining fields are excluded classes.
    ASSERT_TRUE(ConsoleSettings().Write("BrowserFilter", "Browser2", "a\\.b*_,_,User,Group"));
    ASSERT_TRUE(ConsoleSettings().Write("BrowserFilter", "Default", "x,y,Queue,QUEUE,User"));
    NBrowserFilterPrefs prefs;

    EXPECT_TRUE(prefs.RestoreFromIniFile(2));
    EXPECT_EQ(prefs.nameFilter, "a\\.b*");
    EXPECT_EQ(prefs.fileFilter, "");
    EXPECT_TRUE(prefs.SaveToIniFile(3));
    EXPECT_EQ(ConsoleSettings().GetString("BrowserFilter", "Browser3"), "a\\.b*_,_,User,Group");

    // Nothing was stored for browser 9; reading it still succeeds and gives an empty name filter.
    EXPECT_TRUE(prefs.RestoreFromIniFile(9));
    EXPECT_EQ(prefs.nameFilter, "");
    EXPECT_TRUE(prefs.IsExcluded("user"));

    // This line names Queue twice, differing in case. Reading it reports failure and keeps the
    // first Queue, without the User that follows the repeat.
    EXPECT_FALSE(prefs.RestoreFromIniFile(kDefaultBrowser));
    EXPECT_THAT(prefs.excludedClasses, ElementsAre("Queue"));
}

TEST(Filters, ComeBackWhateverTheyHold) {
    const TemporaryHome home;
    // A comma must not split the stored line, a closing underscore must not be lost, and text that
    // looks like an escape must not be decoded: "%2C" returns as three characters, not as a comma.
    for (const char* text : {"a,bc", ",", "%2C", "%252C", "100%", "%,", "é_", " a "}) {
        NBrowserFilterPrefs saved, restored;
        saved.nameFilter = saved.fileFilter = text;
        ASSERT_TRUE(saved.SaveToIniFile(1));
        ASSERT_TRUE(restored.RestoreFromIniFile(1));
        EXPECT_EQ(restored.nameFilter, text);
        EXPECT_EQ(restored.fileFilter, text);
        EXPECT_THAT(restored.excludedClasses, IsEmpty());
    }
}

TEST(SortOrder, IsTheStoredOneCompletedFromTheSchema) {
    const TestNetwork network;
    ASSERT_TRUE(ConsoleSettings().Write("BrowserSort", "Browser1", "Volume,Gone,,User"));
    const NBrowserSortList order(1);

    // The stored order comes first with its empty field skipped; User is not added again when the
    // schema's classes follow.
    EXPECT_THAT(std::span(order.classes).first(3), ElementsAre("Volume", "Gone", "User"));
    EXPECT_THAT(order.classes, Contains("User").Times(1));
    EXPECT_THAT(order.classes, Contains("Group"));
    EXPECT_THAT(order.classes, Not(Contains(testing::AnyOf("Alias", "Top", "Person"))));
    ASSERT_TRUE(order.SaveToIniFile(2));
    EXPECT_EQ(NBrowserSortList(2).classes, order.classes);
}

TEST(Records, KeepTheirNameAndShareTheirClassWhenCopiedOrMoved) {
    NModelInit ann("Ann.Sales.Acme", "User");
    const NModelInit copy = ann;
    const NModelInit bob("Bob.Sales.Acme", std::string("Us") + "er");
    EXPECT_EQ(copy.GetName(), "Ann.Sales.Acme");
    // Addresses are compared, not texts. Bob's class is joined at run time, so the match cannot
    // come from a shared literal.
    EXPECT_EQ(&copy.GetClass(), &bob.GetClass());
    EXPECT_EQ(&bob.GetClass(), &Interned("User"));

    NModelInit moved = std::move(ann);
    EXPECT_EQ(moved.GetName(), "Ann.Sales.Acme");
    EXPECT_EQ(ann.GetName(), "");  // What was moved from is left empty.
    moved = bob;
    EXPECT_EQ(moved.GetName(), "Bob.Sales.Acme");
    EXPECT_EQ(NModelInit("", "Top").GetName(), "");
}

TEST(Records, AClassNameIsOneTextForEveryThread) {
    std::vector<const std::string*> found(8);
    {
        // The threads join when this block ends, so found is complete before it is read. Each
        // thread writes its own element and needs no lock.
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < found.size(); ++i) {
            threads.emplace_back([&found, i] {
                // Adds other names meanwhile, so the shared table changes while threads ask for
                // the same text.
                Interned(i % 2 ? "Group" : "Printer");
                found[i] = &Interned("Organizational Unit");
            });
        }
    }
    EXPECT_THAT(found, testing::Each(&Interned("Organizational Unit")));
    EXPECT_NE(&Interned("Group"), &Interned("group"));
}

TEST(SortOrder, RecordsAreSortedByNameWhateverTheirCase) {
    NList<NModelInit> records;
    for (const char* name : {"bob", "Zoe", "Émile", "ann", "Carl"}) {
        records.push_back(std::make_unique<NModelInit>(name, "User"));
    }
    // É sorts beside E, so Émile lands between Carl and Zoe; by byte value it would come after
    // Zoe.
    BROWSERSHELLSORT(records);
    std::string order;
    for (const auto& record : records) order.append(record->GetName()) += ' ';
    EXPECT_EQ(order, "ann bob Carl Émile Zoe ");
}

TEST(WhoAmI, TellsAUserWhoseNameHasChangedToLogInAgain) {
    TestNetwork network;
    Driver ui;
    const DsContext context;
    ASSERT_EQ(ChangeContextFlags(context, kContextTypelessNames, kContextRelativeNames), kSuccess);
    std::string name;
    EXPECT_EQ(OURQXDSWHOAMI(context, name), kSuccess);
    EXPECT_EQ(name, "Admin.Acme");

    network.Rename("Admin.Acme", "Boss");
    // The check puts up a message and waits, so it runs under the driver, which answers it next.
    ui.Start([&] { EXPECT_EQ(OURQXDSWHOAMI(context, name), kErrNoSuchEntry); });
    ui.Answer("Your login name, Admin.Acme, is no longer valid.");
}

}  // namespace
