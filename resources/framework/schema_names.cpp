/*
 * Turns the schema's raw class and attribute names into display strings. Each of the two objects
 * at the end does its work in its constructor: it walks a table of names, looks for a wording, and
 * adds the result to the catalog that res::OwnCatalog() gives, under the entry's string id. That
 * happens during static initialization, so kClassNames and kAttributeNames must be initialized by
 * then, and no function has to be called.
 */
#include "resources/framework/schema_names.h"

#include <span>

#include "platform/resources/define.h"

namespace {

// One replacement text. The rows are aggregates, so a row with only two strings leaves className
// empty and applies to the entry that has no class.
struct Wording {
    std::string_view name;
    std::string_view text;
    std::string_view className;
};

/// Defines the string of every name: its wording if it has one, else the name itself.
struct SchemaStrings {
    // The names decide which strings exist, the wordings only how some of them read. A wording
    // that matches no entry adds nothing and raises no error, so a misspelt name shows itself only
    // by the raw schema name staying in use.
    SchemaStrings(std::span<const SchemaName> names, std::initializer_list<Wording> wordings) {
        for (const SchemaName& entry : names) {
            // The fallback, which gives a string even to a name without a wording: an entry Owner
            // with no class would stay Owner.
            std::string_view text = entry.name;
            for (const Wording& wording : wordings) {
                // Both parts must match exactly, case included. Host Device with an empty class
                // takes the row without a class, and with the class Messaging Server the last row.
                // Under another class it matches neither and keeps its raw name, as the general
                // wording is no fallback for a class.
                if (wording.name == entry.name && wording.className == entry.className) {
                    // The loop goes on after a match, so of two rows with the same name and class
                    // the later one wins.
                    text = wording.text;
                }
            }
            res::AddStrings(res::OwnCatalog(), {{entry.stringId, text}});
        }
    }
};

// No row here gives a className, so these wordings reach only entries whose own is empty.
const SchemaStrings kClasses{kClassNames,
                             {
                                 {"COMMEXEC", "Communications Server"},
                                 {"List", "Distribution List"},
                                 {"JWR Server", "Tessark Server"},
                                 {"Queue", "Print Queue"},
                             }};

// A third string limits a row to one class: Owner reads Postmaster General only for Message
// Routing Group. Queue is worded here as well as among the classes, because each object searches
// its own rows only.
const SchemaStrings kAttributes{kAttributeNames,
                                {
                                    {"ACL", "Object Trustees (ACL)"},
                                    {"CN", "Name"},
                                    {"C", "Country Name"},
                                    {"EMail Address", "E-mail Address"},
                                    {"Facsimile Telephone Number", "Fax Number"},
                                    {"Host Device", "Tessark Server"},
                                    {"Host Resource Name", "Volume"},
                                    {"L", "Location"},
                                    {"Locked By Intruder", "Account Locked"},
                                    {"Lockout After Detection", "Lock Account After Detection"},
                                    {"Login Allowed Time Map", "Login Time Restrictions"},
                                    {"Login Disabled", "Account Disabled"},
                                    {"Login Expiration Time", "Account Has Expiration Date"},
                                    {"Login Grace Limit", "Grace Logins Allowed"},
                                    {"Login Grace Remaining", "Remaining Grace Logins"},
                                    {"Login Intruder Address", "Last Intruder Address"},
                                    {"Login Intruder Attempts", "Incorrect Login Attempts"},
                                    {"Login Intruder Limit", "Incorrect Login Count"},
                                    {"Login Intruder Reset Time", "Account Reset Time"},
                                    {"Login Maximum Simultaneous", "Maximum Connections"},
                                    {"Member", "Members"},
                                    {"Message Server", "Default Server"},
                                    {"Messaging Database Location", "Message Database Location"},
                                    {"Minimum Account Balance", "Low Balance Limit"},
                                    {"Notify", "Notification"},
                                    {"O", "Organization"},
                                    {"OU", "Department"},
                                    {"Password Allow Change", "Allow User to Change Password"},
                                    {"Password Expiration Interval", "Days Between Forced Changes"},
                                    {"Password Expiration Time", "Date Password Expires"},
                                    {"Password Minimum Length", "Minimum Password Length"},
                                    {"Password Required", "Require a Password"},
                                    {"Password Unique Required", "Require Unique Passwords"},
                                    {"Physical Delivery Office Name", "City"},
                                    {"Postal Address", "Mailing Label Information"},
                                    {"Postal Code", "Postal (Zip) Code"},
                                    {"Queue", "Print Queue"},
                                    {"Role Occupant", "Occupant"},
                                    {"Security Equals", "Security Equal To"},
                                    {"S", "State or Province"},
                                    {"SA", "Street"},
                                    {"Supported Gateway", "Supported Gateways"},
                                    {"Surname", "Last Name"},
                                    {"Telephone Number", "Telephone"},
                                    {"User", "Users"},
                                    {"Owner", "Postmaster General", "Message Routing Group"},
                                    {"Host Device", "Tessark Server", "Messaging Server"},
                                }};

}  // namespace
