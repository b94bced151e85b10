#include "schema/models/user.h"
#include "tests/schema_mail/mail_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr char kAnn[] = "Ann.Sales.Acme";
constexpr char kBob[] = "Bob.Sales.Acme";
constexpr FileRights kMailboxRights = 0xDB;

/// A user's mailbox, as the user's model and the console's deletion see it.
class UserMailboxes : public MailTest {
protected:
    /// Each works in one go, so that a failing read ends it too.
    void SetLocation(const char* user, const char* server) {
        Edit(user, [server](ModelDSUSER& model) {
            model.List("Mailbox Location").DeleteAll();
            model.List("Mailbox Location").Add(server);
        });
    }
    void SetId(const char* user, const char* id) {
        Edit(user, [id](ModelDSUSER& model) { model.List("Mailbox ID").Modify(0, id); });
    }
    void Edit(const char* user, std::function<void(ModelDSUSER&)> edit) {
        edited = NModelDSDetails::GetWorkingCopy<ModelDSUSER>(user);
        Try([this, edit] {
            if (!edited->ReadDetails()) return false;
            edit(*edited);
            return edited->Modify();
        });
    }
    void Delete(const char* user) {
        edited = NModelDSDetails::GetModel<ModelDSUSER>(user);
        Try([this] { return edited->CanDelete(); });
    }

    /// Where the directory says that the user's mailbox is, as "MAIN/SYS:KVB/MAIL/USERS/ANN".
    std::string MailboxOf(const char* user) const {
        const std::string location = network.Value(user, "Mailbox Location");
        if (location.empty()) return {};
        const char* users = location == kMainMail ? kMainUsers : kLabUsers;
        return In(users, network.Value(user, "Mailbox ID"));
    }
    using Files = std::map<std::string, std::string>;

    /// The files below the directory with their contents; none if it is missing.
    Files Contents(const std::string& directory) const {
        Files contents;
        if (directory.empty() || !network.files.Exists(directory)) return contents;
        for (const std::string& name : network.files.Tree(directory)) {
            if (!name.ends_with('/')) contents[name] = network.files.Read(directory + "/" + name);
        }
        return contents;
    }
    /// The user's mail as GiveMailbox writes it.
    static Files MailOf(const std::string& id) {
        return {{"KVB/INDEX.DAT", "index"}, {"MAIL.MSG", "Hello " + id}};
    }
    /// With the user's rights, as the user's mailbox has them.
    void GiveOwnMailbox(const char* user, const char* server, const char* id, const char* users) {
        GiveMailbox(user, server, id, users);
        network.files.Grant(In(users, id), network.IdOf(user), kMailboxRights);
    }

    /// Answers whatever the work asks: Cancel to Retry, Yes to a question, OK to the rest.
    void AnswerAll() {
        while (!Finished()) {
            if (const auto text = ui.BoxText()) {
                if (text->find("Retry") != std::string::npos) {
                    Press({"Cancel"});
                } else {
                    Press({"Yes", "OK", "Cancel"});
                }
            } else {
                ui.Click("OK");
            }
        }
    }

    /// Clicks the first of the buttons that the message box has.
    void Press(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            try {
                ui.Answer("", button);
                return;
            } catch (const std::runtime_error&) {
            }
        }
        FAIL() << "A message box without any button: " << ui.BoxText().value_or("");
    }

    /// Does the work from the same start once for each client call that it makes, with that call
    /// failing, and checks after each.
    template <typename Work, typename Check>
    void FailEachCallOf(Work work, Check check) {
        network.Keep();
        for (int call = 0;; ++call) {
            SCOPED_TRACE(testing::Message() << "the call that fails: " << call);
            network.Rewind();
            const network::Fault& fault = network.Fail(network::Fault::kAnyCall, kErrSystemFailure,
                                                       {.after = call, .times = 1});
            work();
            AnswerAll();
            const bool failed = fault.Hits() > 0;
            network.StopFailing();
            check();
            if (!failed || HasFailure()) break;
        }
    }

    Use<ModelDSUSER> edited;
};

TEST_F(UserMailboxes, AreMadeMovedRenamedAndRemovedThroughTheUser) {
    SetLocation(kAnn, kMainMail);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(MailboxOf(kAnn), In(kMainUsers, "ANN"));
    EXPECT_EQ(RightsOf(kAnn, In(kMainUsers, "ANN")), kMailboxRights);
    EXPECT_THAT(network.Values(kMainMail, "User"), Contains(kAnn));

    network.files.Write(In(kMainUsers, "ANN/MAIL.MSG"), "Hello ANN");
    network.files.Write(In(kMainUsers, "ANN/KVB/INDEX.DAT"), "index");
    SetLocation(kAnn, kLabMail);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(Contents(MailboxOf(kAnn)), MailOf("ANN"));
    EXPECT_FALSE(network.files.Exists(In(kMainUsers, "ANN")));
    EXPECT_THAT(network.Values(kLabMail, "User"), Contains(kAnn));
    EXPECT_THAT(network.Values(kMainMail, "User"), Not(Contains(kAnn)));

    SetId(kAnn, "ARCHER");
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(MailboxOf(kAnn), In(kLabUsers, "ARCHER"));
    EXPECT_EQ(Contents(MailboxOf(kAnn)), MailOf("ANN"));

    Delete(kAnn);
    ui.Answer("delete the existing mail for ARCHER", "Yes");
    EXPECT_TRUE(Succeeded());
    EXPECT_FALSE(network.files.Exists(In(kLabUsers, "ARCHER")));
    EXPECT_THAT(network.Values(kLabMail, "User"), Not(Contains(kAnn)));
}

TEST_F(UserMailboxes, AnIdIsKeptUnlessTheMailboxFollowsIt) {
    network.Set(kAnn, "Mailbox Location", {kMainMail});
    network.Set(kAnn, "Mailbox ID", {"ANN"});
    Edit(kAnn, [](ModelDSUSER& ann) {
        ann.List("Mailbox ID").Modify(0, "ARCHER");
        ann.List("Title").Add("Director");
    });
    Dismiss("sufficient rights", "585:2983");
    EXPECT_TRUE(Failed());
    EXPECT_EQ(network.Value(kAnn, "Mailbox ID"), "ANN");
    EXPECT_THAT(network.Values(kAnn, "Title"), Not(Contains("Director")));
}

TEST_F(UserMailboxes, ARenamedMailboxIsRenamedOnceAndAnIdThatIsNoNameNever) {
    GiveOwnMailbox(kAnn, kMainMail, "ANN", kMainUsers);
    SetId(kAnn, "..");
    ui.Answer("is invalid");
    EXPECT_TRUE(Failed());
    EXPECT_EQ(Contents(In(kMainUsers, "ANN")), MailOf("ANN"));

    // The ID is stored with the rename, before the user's own request, which is refused here. The
    // directory and the ID then stay in step, whether the user gives up or edits them again.
    network.Fail("QXDSModifyObject", kErrSystemFailure, {.after = 1, .times = 1});
    Edit(kAnn, [](ModelDSUSER& ann) {
        ann.List("Mailbox ID").Modify(0, "ARCHER");
        ann.List("Title").Add("Director");
    });
    Dismiss("could not be modified", "116:-632");
    EXPECT_TRUE(Failed());
    EXPECT_EQ(MailboxOf(kAnn), In(kMainUsers, "ARCHER"));
    EXPECT_EQ(Contents(MailboxOf(kAnn)), MailOf("ANN"));
    EXPECT_THAT(network.Values(kAnn, "Title"), Not(Contains("Director")));

    edited->List("Mailbox ID").Modify(0, "ANN");
    Save(edited);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(MailboxOf(kAnn), In(kMainUsers, "ANN"));
    EXPECT_EQ(Contents(MailboxOf(kAnn)), MailOf("ANN"));
    EXPECT_THAT(network.Values(kAnn, "Title"), Contains("Director"));

    // A location that is chosen again is no move: the mailbox stays, and follows its new ID.
    Edit(kAnn, [](ModelDSUSER& ann) {
        ann.List("Mailbox Location").DeleteAll();
        ann.List("Mailbox Location").Add(kMainMail);
        ann.List("Mailbox ID").Modify(0, "ARCHER");
    });
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(MailboxOf(kAnn), In(kMainUsers, "ARCHER"));
    EXPECT_EQ(Contents(MailboxOf(kAnn)), MailOf("ANN"));
    SetId(kAnn, "ANN");

    // An ID that cannot be stored gives the directory its old name back.
    network.Fail("QXDSModifyObject", kErrSystemFailure, {.times = 1});
    SetId(kAnn, "ARCHER");
    Dismiss("could not be modified", "116:-632");
    EXPECT_TRUE(Failed());
    EXPECT_EQ(MailboxOf(kAnn), In(kMainUsers, "ANN"));
    EXPECT_EQ(Contents(MailboxOf(kAnn)), MailOf("ANN"));
}

TEST_F(UserMailboxes, AUserWhoseMailIsKeptMayGoAndItsMailStays) {
    GiveMailbox(kAnn, kMainMail, "ANN", kMainUsers);
    Delete(kAnn);
    ui.Answer("delete the existing mail for ANN", "No");
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(Contents(In(kMainUsers, "ANN")), MailOf("ANN"));
    EXPECT_THAT(network.Values(kMainMail, "User"), Not(Contains(kAnn)));

    // An alias stands for a user whose mailbox stays.
    network.Set("Eve.Engineering.Acme", "Mailbox Location", {kLabMail});
    EXPECT_TRUE(NModelDSDetails::GetModel<ModelDSUSER>("Eve.Sales.Acme")->CanDelete());
}

// In each of these, another user's mailbox of the same name waits on the server that the user
// comes to, and a third user's mailbox lies beside the user's own.

TEST_F(UserMailboxes, NoFailureWhileOneIsMadeLeavesHalfAMailboxOrTouchesAnothers) {
    network.files.Write(In(kMainUsers, "ANN/MAIL.MSG"), "Somebody else's");
    GiveOwnMailbox(kBob, kMainMail, "BOB", kMainUsers);
    FailEachCallOf(
        [this] { SetLocation(kAnn, kMainMail); },
        [this] {
            EXPECT_EQ(Contents(In(kMainUsers, "ANN")), (Files{{"MAIL.MSG", "Somebody else's"}}));
            EXPECT_EQ(RightsOf(kAnn, In(kMainUsers, "ANN")), 0);
            EXPECT_EQ(Contents(In(kMainUsers, "BOB")), MailOf("BOB"));
            EXPECT_EQ(RightsOf(kBob, In(kMainUsers, "BOB")), kMailboxRights);
            const std::string mailbox = MailboxOf(kAnn);
            if (mailbox.empty()) {
                EXPECT_THAT(network.files.List(kMainUsers), ElementsAre("ANN/", "BOB/"));
            } else {
                EXPECT_EQ(RightsOf(kAnn, mailbox), kMailboxRights);
            }
        });
}

TEST_F(UserMailboxes, NoFailureWhileOneMovesLosesMailOrTouchesAnothers) {
    GiveOwnMailbox(kAnn, kMainMail, "ANN", kMainUsers);
    GiveOwnMailbox(kBob, kMainMail, "BOB", kMainUsers);
    network.files.Write(In(kLabUsers, "ANN/MAIL.MSG"), "Somebody else's");
    FailEachCallOf(
        [this] { SetLocation(kAnn, kLabMail); },
        [this] {
            EXPECT_EQ(Contents(In(kLabUsers, "ANN")), (Files{{"MAIL.MSG", "Somebody else's"}}));
            EXPECT_EQ(Contents(In(kMainUsers, "BOB")), MailOf("BOB"));
            const bool atItsPlace = Contents(MailboxOf(kAnn)) == MailOf("ANN");
            const bool left = Contents(In(kMainUsers, "ANN")) == MailOf("ANN");
            EXPECT_TRUE(atItsPlace || left)
                << MailboxOf(kAnn) << "\n"
                << testing::PrintToString(network.files.Tree(kLabUsers)) << "\n"
                << testing::PrintToString(network.files.Tree(kMainUsers));
        });
}

TEST_F(UserMailboxes, NoFailureWhileOneIsRemovedLetsTheUserGoWithoutIt) {
    GiveOwnMailbox(kAnn, kMainMail, "ANN", kMainUsers);
    GiveOwnMailbox(kBob, kMainMail, "BOB", kMainUsers);
    FailEachCallOf([this] { Delete(kAnn); },
                   [this] {
                       EXPECT_EQ(Contents(In(kMainUsers, "BOB")), MailOf("BOB"));
                       if (Succeeded()) {
                           EXPECT_FALSE(network.files.Exists(In(kMainUsers, "ANN")));
                       } else {
                           EXPECT_EQ(MailboxOf(kAnn), In(kMainUsers, "ANN"));
                       }
                   });
}

}  // namespace
