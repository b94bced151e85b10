#pragma once

#include "client/qxnet/context.h"

/// The subject's rights to an attribute, kEntryRightsName or kAllAttributesName. Implied rights are
/// included, so one bit can be tested. The subject may be "[Root]" or "[Public]".
QX_API DsResult QXDSGetEffectiveRights(ContextHandle context, std::string_view subject,
                                       std::string_view object, std::string_view attribute,
                                       std::uint32_t& rights);

/// These edit the subject's "Security Equals", and succeed if it already is as they would leave it.
QX_API DsResult QXDSAddSecurityEquiv(ContextHandle context, std::string_view subject,
                                     std::string_view equalTo);
QX_API DsResult QXDSRemSecurityEquiv(ContextHandle context, std::string_view subject,
                                     std::string_view equalTo);
