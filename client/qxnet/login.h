#pragma once

// The workstation's login, and passwords.

#include "client/qxnet/context.h"

/// Why the workstation cannot use the directory, in words for the user: the network cannot be
/// opened, or nobody is logged in. Empty when all is well.
QX_API std::string QXGetLoginProblem();

/// Sets the password without the old one, which takes the right to write the object's ACL. An
/// object cannot log in until it has had a password set, if only an empty one.
QX_API DsResult QXDSGenerateObjectKeyPair(ContextHandle context, std::string_view object,
                                          std::string_view password);
/// A wrong old password gives kErrBadPassword, and counts as an intruder's attempt.
QX_API DsResult QXDSChangeObjectPassword(ContextHandle context, std::string_view object,
                                         std::string_view oldPassword,
                                         std::string_view newPassword);
