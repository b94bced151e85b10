#pragma once

#include <gmock/gmock.h>

#include "client/qxnet/names.h"
#include "client/qxnet/rights.h"
#include "client/qxnet/schema.h"
#include "client/qxnet/search.h"
#include "network/directory/directory.h"
#include "network/network.h"
#include "tests/support/temporary_home.h"

using network::Attribute;
using network::Change;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

inline const std::string kEntryRights(kEntryRightsName);
inline const std::string kAllAttributes(kAllAttributesName);
inline const std::string kFilter(kInheritanceMaskName);

/// A small tree, with Admin.Acme logged in and a context of full, typeless names:
/// Acme holds Admin, the group Staff, the alias Annie for Ann, and the units Labs and Sales;
/// Sales holds Ann and Bob.
class TreeFixture : public testing::Test {
protected:
    struct Found {
        std::string name;
        DsObjectInfo info;
        std::vector<DsValue> values;
    };

    TreeFixture();
    ~TreeFixture() override;

    static network::Directory& Tree() { return network::Network::Current().GetDirectory(); }
    static void LogIn(std::string_view user);
    /// Runs `work(directory)` with every right.
    static void AsSystem(const std::function<void(network::Directory&)>& work);
    static void Grant(std::string_view object, const Object_ACL_T& acl);
    static void AddUsers(std::string_view container, int count);

    DsResult Add(std::string_view name, const std::string& className,
                 std::vector<Attribute> attributes = {});
    DsResult AddAlias(std::string_view name, const std::string& target);
    DsResult Modify(std::string_view name, const std::vector<Change>& changes);
    DsResult Exists(std::string_view name);
    DsResult TryRead(std::string_view name, std::string_view attribute);
    std::vector<DsValue> Values(std::string_view name, std::string_view attribute);
    Texts TextsOf(std::string_view name, std::string_view attribute);
    std::uint32_t RightsOf(std::string_view subject, std::string_view object,
                           std::string_view what);

    /// Repeats the call until its answer is complete, and gathers the objects.
    std::vector<Found> Gather(const std::function<DsResult(IterationHandle&, Buf_T&)>& call,
                              std::size_t bufferSize = kDefaultBufferSize);
    static Texts NamesOf(const std::vector<Found>& objects);
    Texts List(std::string_view container, std::string_view className = "",
               std::string_view pattern = "");

    TemporaryHome home;
    DsContext context{kNoContext};
    /// Of the latest Gather.
    DsResult lastResult = kSuccess;
    int replies = 0;
};
