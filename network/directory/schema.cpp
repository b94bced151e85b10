/*
 * Turns the plain class and attribute tables into searchable catalogs, and answers what a class
 * is, needs and permits. Each class is expanded once, on first use, with what its superclasses
 * bring, so that IsA, Requires and Allows are simple list searches. The Find functions return null
 * for an unknown name, while ClassNamed and AttributeNamed refuse it.
 */
#include "network/directory/schema.h"

#include <algorithm>
#include <unordered_map>

#include "client/common/results.h"
#include "network/store/refusal.h"
#include "platform/system/text.h"

namespace network {
namespace {

using Names = ClassDefinition::Names;

bool Contains(const Names& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

void Merge(Names& into, const Names& names) {
    for (const std::string_view name : names) {
        if (!Contains(into, name)) into.push_back(name);
    }
}

ObjectClass Expand(const ClassDefinition& own) {
    // The class's own superclasses come first and each ancestor's are appended, which gives User
    // the list Organizational Person, Person, Top. A class must not lead back to itself, or this
    // recursion would not end.
    ObjectClass whole{own, &own};
    for (const std::string_view name : own.superClasses) {
        const auto definition = std::ranges::find(BaseClasses(), name, &ClassDefinition::name);
        Require(definition != BaseClasses().end(), kErrNoSuchClass);
        const ObjectClass super = Expand(*definition);
        Merge(whole.superClasses, super.superClasses);
        // A class's own containment or naming replaces the inherited one instead of adding to it.
        // The test is on `own`, since `whole` may already hold names from an earlier superclass.
        if (own.containment.empty()) Merge(whole.containment, super.containment);
        if (own.naming.empty()) Merge(whole.naming, super.naming);
        Merge(whole.mandatory, super.mandatory);
        Merge(whole.optional, super.optional);
    }
    // An attribute that one level requires and another only allows ends up as mandatory alone.
    std::erase_if(whole.optional, [&](std::string_view name) { return whole.Requires(name); });
    return whole;
}

/// Definitions in the order of their names.
template <typename Definition>
class Catalog {
public:
    explicit Catalog(std::vector<Definition> all) : definitions(std::move(all)) {
        // Sorting must come before the maps are filled, because they point at elements of the
        // vector.
        std::ranges::sort(definitions, {},
                          [](const Definition& one) { return FoldCase(one.name); });
        for (const Definition& one : definitions) {
            bySpelling[one.name] = &one;
            byFoldedName[FoldCase(one.name)] = &one;
        }
    }

    std::span<const Definition> All() const { return definitions; }

    const Definition* Find(std::string_view name) const {
        // An exact spelling is tried first, which spares folding the case of the name.
        if (const auto exact = bySpelling.find(name); exact != bySpelling.end()) {
            return exact->second;
        }
        const auto folded = byFoldedName.find(FoldCase(name));
        return folded != byFoldedName.end() ? folded->second : nullptr;
    }

private:
    std::vector<Definition> definitions;
    std::unordered_map<std::string_view, const Definition*> bySpelling;
    std::unordered_map<std::string, const Definition*> byFoldedName;
};

const Catalog<ObjectClass>& Classes() {
    static const Catalog<ObjectClass> catalog([] {
        std::vector<ObjectClass> classes;
        for (const ClassDefinition& own : BaseClasses()) classes.push_back(Expand(own));
        return classes;
    }());
    return catalog;
}

const Catalog<AttributeDefinition>& Attributes() {
    static const Catalog<AttributeDefinition> catalog(
        {BaseAttributes().begin(), BaseAttributes().end()});
    return catalog;
}

}  // namespace

bool ObjectClass::IsA(std::string_view className) const {
    return name == className || Contains(superClasses, className);
}

bool ObjectClass::Allows(std::string_view attribute) const {
    // A naming attribute is allowed even where the class lists it nowhere else.
    return Requires(attribute) || Contains(optional, attribute) || Contains(naming, attribute);
}

bool ObjectClass::Requires(std::string_view attribute) const {
    return Contains(mandatory, attribute);
}

const ObjectClass* FindClass(std::string_view name) {
    return Classes().Find(name);
}

const AttributeDefinition* FindAttribute(std::string_view name) {
    return Attributes().Find(name);
}

const ObjectClass& ClassNamed(std::string_view name) {
    const ObjectClass* objectClass = FindClass(name);
    Require(objectClass, kErrNoSuchClass);
    return *objectClass;
}

const AttributeDefinition& AttributeNamed(std::string_view name) {
    const AttributeDefinition* attribute = FindAttribute(name);
    Require(attribute, kErrNoSuchAttribute);
    return *attribute;
}

std::span<const ObjectClass> AllClasses() {
    return Classes().All();
}

std::span<const AttributeDefinition> AllAttributes() {
    return Attributes().All();
}

std::span<const SyntaxDefinition> AllSyntaxes() {
    return BaseSyntaxes();
}

}  // namespace network
