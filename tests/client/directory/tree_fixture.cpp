#include "tests/client/directory/tree_fixture.h"

using network::Directory;
using network::Network;

TreeFixture::TreeFixture() {
    Network::Create(Network::DefaultFile(), "TEST_TREE", [](Network& network) {
        Directory& tree = network.GetDirectory();
        tree.Add("Acme", "Organization");
        tree.Add("Sales.Acme", "Organizational Unit");
        tree.Add("Labs.Acme", "Organizational Unit");
        tree.Add("Admin.Acme", "User", {{"Surname", {"Admin"}}});
        tree.Add("Ann.Sales.Acme", "User", {{"Surname", {"Lee"}}, {"Account Balance", {-5}}});
        tree.Add("Bob.Sales.Acme", "User", {{"Surname", {"Ng"}}, {"Account Balance", {40}}});
        tree.Add("Staff.Acme", "Group", {{"Member", {"Ann.Sales.Acme"}}});
        tree.Add("Annie.Acme", "Alias", {{"Aliased Object Name", {"Ann.Sales.Acme"}}});
        tree.Put(network::kRootId, "ACL",
                 Object_ACL_T{kEntryRights, "Admin.Acme", kEntrySupervisor});
    });
    LogIn("Admin.Acme");
    context = DsContext();
    QXDSSetContext(context, ContextKey::kNameContext, kRootName);
    ChangeContextFlags(context, kContextTypelessNames);
}

TreeFixture::~TreeFixture() {
    Network::CloseCurrent();
}

void TreeFixture::LogIn(std::string_view user) {
    const network::EntryId id = Tree().IdOf(user);
    Tree().SetCaller({id, Tree().NameOf(id)});
}

void TreeFixture::AsSystem(const std::function<void(Directory&)>& work) {
    const auto system = Tree().ActAs(network::kSystemId);
    EXPECT_EQ(network::Call("", network::Access::kWrite, [&](Network&) { work(Tree()); }),
              kSuccess);
}

void TreeFixture::Grant(std::string_view object, const Object_ACL_T& acl) {
    AsSystem([&](Directory& tree) { tree.Put(tree.IdOf(object), "ACL", acl); });
}

void TreeFixture::AddUsers(std::string_view container, int count) {
    std::vector<network::NewEntry> users;
    for (int i = 0; i < count; ++i) {
        users.push_back({{"CN", "User" + std::to_string(100000 + i)}, {{"Surname", {"Bulk"}}}});
    }
    AsSystem([&](Directory& tree) { tree.AddAll(tree.IdOf(container), "User", users); });
}

namespace {

void PutValues(ContextHandle context, Buf_T& request, std::string_view attribute,
               const std::vector<DsValue>& values) {
    Syntax syntax = Syntax::kCaseIgnoreString;
    QXDSGetSyntaxID(context, attribute, syntax);
    for (const DsValue& value : values) {
        EXPECT_EQ(QXDSPutAttrVal(context, request, syntax, value), kSuccess) << attribute;
    }
}

}  // namespace

DsResult TreeFixture::Add(std::string_view name, const std::string& className,
                          std::vector<Attribute> attributes) {
    Buf_T request;
    QXDSInitBuf(context, DsOperation::kAddObject, request);
    attributes.push_back({"Object Class", {className}});
    for (const auto& [attribute, values] : attributes) {
        QXDSPutAttrName(context, request, attribute);
        PutValues(context, request, attribute, values);
    }
    return QXDSAddObject(context, name, request);
}

DsResult TreeFixture::AddAlias(std::string_view name, const std::string& target) {
    return Add(name, "Alias", {{"Aliased Object Name", {target}}});
}

DsResult TreeFixture::Modify(std::string_view name, const std::vector<Change>& changes) {
    Buf_T request;
    QXDSInitBuf(context, DsOperation::kModifyObject, request);
    for (const auto& [type, attribute, values] : changes) {
        QXDSPutChange(context, request, type, attribute);
        PutValues(context, request, attribute, values);
    }
    return QXDSModifyObject(context, name, request);
}

DsResult TreeFixture::Exists(std::string_view name) {
    IterationHandle iteration = kNoIteration;
    return QXDSRead(context, name, InfoType::kValues, false, nullptr, iteration, nullptr);
}

DsResult TreeFixture::TryRead(std::string_view name, std::string_view attribute) {
    std::vector<DsValue> values;
    return ReadAttributeValues(context, name, attribute, values);
}

std::vector<DsValue> TreeFixture::Values(std::string_view name, std::string_view attribute) {
    std::vector<DsValue> values;
    EXPECT_THAT(ReadAttributeValues(context, name, attribute, values),
                testing::AnyOf(kSuccess, kErrNoSuchAttribute));
    return values;
}

Texts TreeFixture::TextsOf(std::string_view name, std::string_view attribute) {
    Texts texts;
    for (const DsValue& value : Values(name, attribute)) {
        texts.push_back(std::get<std::string>(value));
    }
    return texts;
}

std::uint32_t TreeFixture::RightsOf(std::string_view subject, std::string_view object,
                                    std::string_view what) {
    std::uint32_t rights = 0;
    EXPECT_EQ(QXDSGetEffectiveRights(context, subject, object, what, rights), kSuccess);
    return rights;
}

std::vector<TreeFixture::Found> TreeFixture::Gather(
    const std::function<DsResult(IterationHandle&, Buf_T&)>& call, std::size_t bufferSize) {
    std::vector<Found> objects;
    Buf_T reply(bufferSize);
    IterationHandle iteration = kNoIteration;
    replies = 0;
    do {
        ++replies;
        std::uint32_t objectCount = 0, attributeCount = 0, valueCount = 0;
        if ((lastResult = call(iteration, reply)) != kSuccess) break;
        for (QXDSGetObjectCount(context, reply, objectCount); objectCount > 0; --objectCount) {
            Found& found = objects.emplace_back();
            EXPECT_EQ(QXDSGetObjectName(context, reply, found.name, attributeCount, found.info), 0);
            for (std::string attribute; attributeCount > 0; --attributeCount) {
                Syntax syntax{};
                EXPECT_EQ(QXDSGetAttrName(context, reply, attribute, valueCount, syntax), 0);
                for (; valueCount > 0; --valueCount) {
                    QXDSGetAttrVal(context, reply, syntax, found.values.emplace_back());
                }
            }
        }
    } while (iteration != kNoIteration);
    return objects;
}

Texts TreeFixture::NamesOf(const std::vector<Found>& objects) {
    Texts names;
    for (const Found& found : objects) names.push_back(found.name);
    return names;
}

Texts TreeFixture::List(std::string_view container, std::string_view className,
                        std::string_view pattern) {
    return NamesOf(Gather([&](IterationHandle& iteration, Buf_T& reply) {
        return QXDSListByClassAndName(context, container, className, pattern, iteration, reply);
    }));
}
