#pragma once

#include <optional>

#include "client/common/connection_handle.h"
#include "schema/models/model_ds_details.h"

class NConnectionID;

/// A user. Its lists are in the table of user.cpp; "Group Membership" is a GroupList whose AddPair
/// and DeletePair change "Security Equals" as well, and whose groups' "Member" is written after
/// the user's own request.
class QX_API ModelDSUSER final : public NModelDSDetails {
public:
    static constexpr std::string_view kClassName = classes::kUser;

    explicit ModelDSUSER(const NModelInit& init);

    /// Creates the user with an empty password, and its home directory if one is given. It takes
    /// the template's values and scripts, or else the console's language, a default server and a
    /// place in the container's "Everyone". Empty after a failure, which has been reported; one of
    /// those later steps is reported too, but leaves the user.
    static Use<ModelDSUSER> AddObject(std::string_view container, std::string_view name,
                                      std::string_view surname,
                                      const std::optional<Path_T>& homeDirectory = {},
                                      NModelDSDetails* userTemplate = nullptr);

    /// Removes the user's mailbox, and answers whether the user may go too. An alias may always.
    bool CanDelete() override;

    /// The file server that holds a messaging server's mail: its "Host Device", or else the name
    /// of the messaging server up to the character before "MSG".
    static std::string GetKVBJWRServerName(std::string_view messagingServer);

private:
    void CreateAttributes() override;
    DsResult UpdateDs(Buf_T& request) override;
    void UpdatePairs() override;
    bool CheckSyntaxErrors() override;

    /// Whether the directory was created and the user is its trustee.
    bool CreateHomeDirectory(const Path_T& home);
    std::optional<ObjectId> MapToServerId(const NConnectionID& server);
    void CopyTemplateVals(NModelDSDetails& userTemplate, const std::optional<Path_T>& home);
    void CopyTemplateScripts(NModelDSDetails& userTemplate);
    void SetLanguage();
    void SetDefServer();
    void AddToEveryone();
    /// Follows a new "Mailbox ID" with the mailbox's directory, and stores it at once, so that a
    /// refused write leaves the two in step. False after a failure.
    bool RenameMailbox();
};
