#pragma once

#include "tests/schema/schema_test.h"

/// The class models on a fresh network, with what the tests of mail look at.
class MailTest : public SchemaTest {
protected:
    static constexpr char kMainMail[] = "MAIN_MSG.Acme";
    static constexpr char kLabMail[] = "LAB_MSG.Engineering.Acme";
    static constexpr char kMainUsers[] = "MAIN/SYS:KVB/MAIL/USERS";
    static constexpr char kLabUsers[] = "LAB/SYS:KVB/MAIL/USERS";

    static std::string In(std::string_view users, std::string_view rest) {
        return std::string(users) + "/" + std::string(rest);
    }

    /// Gives the user a mailbox with a little mail, as another workstation would have done.
    void GiveMailbox(const char* user, const char* server, const char* id, const char* users) {
        network.Set(user, "Mailbox Location", {server});
        network.Set(user, "Mailbox ID", {id});
        network.AddValue(server, "User", user);
        network.files.Write(In(users, std::string(id) + "/MAIL.MSG"), "Hello " + std::string(id));
        network.files.Write(In(users, std::string(id) + "/KVB/INDEX.DAT"), "index");
    }

    /// The object's own rights to a file or directory.
    FileRights RightsOf(const char* object, std::string_view path) const {
        const auto trustees = network.files.Trustees(path);
        const auto found = trustees.find(network.IdOf(object));
        return found == trustees.end() ? 0 : found->second;
    }
};
