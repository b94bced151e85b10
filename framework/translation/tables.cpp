/*
 * Fills and searches the tables that give directory classes and attributes their display names and
 * pictures. LOADTRANSLATIONTABLES loads names first, then pictures, into the one shared
 * TranslationTables object, which Tables hands out for reading and changing. The pictures map owns
 * the bitmaps that LoadPicture loads; the picture tables hold only pointers, and those into the
 * map are good just until UNLOADTRANSLATIONTABLES empties everything.
 */
#include "framework/translation/tables.h"

#include "framework/resources.h"
#include "resources/framework/schema_names.h"

namespace qxframe {
namespace {

// The picture resources of one class, one for each of three tables: for "Group",
// "Group_of_NamesSmall" goes to classPictures, "Group_of_NamesAlias" to aliasPictures and
// "Group16RO" to readOnlyPictures.
struct ClassPictures {
    std::string_view className;
    const char* normal;
    const char* alias;
    const char* readOnly;
};

/// For the classes that are not in the table.
constexpr ClassPictures kGeneralPictures{"", "UnknownSmall", "UnknownAlias", "Unknown16RO"};

/// Every built-in class, so that no snap-in can give one other pictures by adding them. Those
/// drawn as the unknown class are entered all the same.
constexpr ClassPictures kClassPictures[] = {
    {"[Public]", "Public16", "UnknownAlias", "Public16RO"},
    {"Unknown", "Bag", "AliasBag", "BagReadOnly"},
    {"AFP Server", "AFPServ16", "AFPServAlias", "AFPServ16RO"},
    {"Alias", "AliasSmall", "UnknownAlias", "Alias16RO"},
    {"Bindery Object", "BindObj16", "BindObjAlias", "BindObj16RO"},
    {"Bindery Queue", "QueueSmall", "QueueAlias", "Queue16RO"},
    {"COMMEXEC", "CommExecSmall", "CommExecAlias", "CommExecSmall"},
    {"Computer", "ComputerSmall", "ComputerAlias", "Computer16RO"},
    {"Country", "CountrySmall", "CountryAlias", "Country16RO"},
    {"Device", "UnknownSmall", "UnknownAlias", "Unknown16RO"},
    {"Directory Map", "DirMapSmall", "DirMapAlias", "DirMap16RO"},
    {"Directory Queue", "DirQueue16", "UnknownAlias", "DirQueue16RO"},
    {"External Entity", "ExEntitySmall", "ExEntityAlias", "ExEntity16RO"},
    {"Group", "Group_of_NamesSmall", "Group_of_NamesAlias", "Group16RO"},
    {"List", "ListSmall", "ListAlias", "List16RO"},
    {"Locality", "LocalitySmall", "LocalityAlias", "Locality16RO"},
    {"Message Routing Group", "MsgPipeSmall", "MsgPipeAlias", "MsgPipe16RO"},
    {"Messaging Server", "MSG_ServerSmall", "MSG_ServerAlias", "MSG_Server16RO"},
    {"JWR Server", "JWR_ServerSmall", "JWR_ServerAlias", "JWR_Server16RO"},
    {"Organization", "OrganizationSmall", "OrganizationAlias", "Organization16RO"},
    {"Organizational Person", "UnknownSmall", "UnknownAlias", "Unknown16RO"},
    {"Organizational Unit", "Organizational_UnitSmall", "Organizational_UnitAlias",
     "Organizational_Unit16RO"},
    {"Organizational Role", "Organizational_RoleSmall", "Organizational_RoleAlias",
     "Organizational_Role16RO"},
    {"Partition", "UnknownSmall", "UnknownAlias", "Unknown16RO"},
    {"Person", "UnknownSmall", "UnknownAlias", "Unknown16RO"},
    {"Printer", "PrinterSmall", "PrinterAlias", "Printer16RO"},
    {"Profile", "ProfileSmall", "ProfileAlias", "Profile16RO"},
    {"Print Server", "Print_ServerSmall", "Print_ServerAlias", "Print_Server16RO"},
    {"Queue", "QueueSmall", "QueueAlias", "Queue16RO"},
    {"Resource", "UnknownSmall", "UnknownAlias", "Unknown16RO"},
    {"Server", "UnknownSmall", "UnknownAlias", "Unknown16RO"},
    {"User", "UserSmall", "UserAlias", "User16RO"},
    {"Volume", "VolumeSmall", "VolumeAlias", "Volume16RO"},
    {"Directory", "DirectorySmall", "UnknownAlias", "Unknown16RO"},
    {"File", "FileSmall", "UnknownAlias", "Unknown16RO"},
    {"Top", "TopSmall", "UnknownAlias", "Root16RO"},
    {"[Root]", "TopSmall", "UnknownAlias", "Root16RO"},
    {"Quedrin Server", "Quedrin_ServerSmall", "Quedrin_ServerAlias", "Quedrin_Server16RO"},
    {"Job Server", "Job_ServerSmall", "Job_ServerAlias", "Job_Server16RO"},
    {"Job Queue", "Job_QueueSmall", "Job_QueueAlias", "Job_Queue16RO"},
};

/// These are shown as they are, but count as classes that have a name.
constexpr std::string_view kSpecialNames[] = {"[Public]", "[Root]"};

TranslationTables tables;

// A picture that the library lacks is passed over without an error: no entry is added, and Find
// then answers with the table's fall-back.
void AddPicture(PictureTable& table, std::string_view className, const char* name) {
    if (const QXABitmap* bitmap = tables.LoadPicture(ConsoleResources(), name)) {
        table.byClass.AddEntry(className, bitmap);
    }
}

void LoadNames() {
    for (const std::string_view name : kSpecialNames) {
        tables.classNames.AddEntry(name, std::string(name));
    }
    for (const SchemaName& entry : kClassNames) {
        tables.classNames.AddEntry(entry.name, ResourceString(entry.stringId));
    }
    // A row with an empty className gives the attribute's general name, the others a name for that
    // class alone.
    for (const SchemaName& entry : kAttributeNames) {
        tables.attributeNames.AddEntry(AttributeKey(entry.name, entry.className),
                                       ResourceString(entry.stringId));
    }
}

bool LoadGeneralPicture(PictureTable& table, const char* name) {
    table.fallback = tables.LoadPicture(ConsoleResources(), name);
    return table.fallback;
}

bool LoadPictures() {
    // The key is a text from the resources, not a schema class, and only the normal table gets it.
    AddPicture(tables.classPictures, ResourceString(str::kUpLevel), "UpLevelSmall");
    for (const ClassPictures& entry : kClassPictures) {
        AddPicture(tables.classPictures, entry.className, entry.normal);
        AddPicture(tables.aliasPictures, entry.className, entry.alias);
        AddPicture(tables.readOnlyPictures, entry.className, entry.readOnly);
    }
    // Only the general pictures decide the result. The first one missing ends the chain, so the
    // fall-backs after it are not loaded.
    return LoadGeneralPicture(tables.classPictures, kGeneralPictures.normal) &&
           LoadGeneralPicture(tables.aliasPictures, kGeneralPictures.alias) &&
           LoadGeneralPicture(tables.readOnlyPictures, kGeneralPictures.readOnly);
}

}  // namespace

// Gives null for a class without an entry while no fall-back is loaded, so callers must check.
const QXABitmap* PictureTable::Find(std::string_view className) const {
    const QXABitmap* const* own = byClass.LookUp(className);
    return own ? *own : fallback;
}

const std::string* TranslationTables::AttributeName(std::string_view attribute,
                                                    std::string_view className) const {
    // For "Owner" in "Group" the keys tried are "Group", a line break and "Owner", then the same
    // without "Group".
    const std::string* special = attributeNames.LookUp(AttributeKey(attribute, className));
    return special ? special : attributeNames.LookUp(AttributeKey(attribute, {}));
}

const QXABitmap* TranslationTables::LoadPicture(HINSTANCE library, const ResourceName& name) {
    Bitmap picture = LoadBitmap(library, name);
    if (!picture) return nullptr;
    // try_emplace keeps the first picture under a key, so the many rows that name "UnknownAlias"
    // share one address. Map nodes do not move, so earlier pointers stay good as more pictures are
    // added.
    return &pictures.try_emplace({library, name}, std::move(picture)).first->second;
}

// The line break keeps the two parts apart: without it, class "AB" with attribute "C" and class
// "A" with attribute "BC" would both give "ABC".
std::string AttributeKey(std::string_view attribute, std::string_view className) {
    return std::string(className).append("\n").append(attribute);
}

TranslationTables& Tables() {
    return tables;
}

bool LOADTRANSLATIONTABLES() {
    LoadNames();
    // After a failure loaded is false, but the names and the pictures loaded so far stay in the
    // tables.
    tables.loaded = LoadPictures();
    return tables.loaded;
}

void UNLOADTRANSLATIONTABLES() {
    tables = {};
}

}  // namespace qxframe
