#pragma once

// Reading the schema. Definitions come in the order of their names, or as they were asked for.

#include "client/qxnet/iteration.h"

enum class SchemaInfo : std::uint32_t {
    kNames = 0,
    kDefinitions = 1,
    /// A class's lists include what it inherits.
    kExpandedDefinitions = 2,
};

struct DsAttrInfo {
    std::uint32_t flags = 0;  ///< kAttrServerOnly and the like
    Syntax syntax = Syntax::kUnknown;
    std::uint32_t lower = 0;
    std::uint32_t upper = 0;
};

struct DsClassInfo {
    std::uint32_t flags = 0;  ///< kClassContainer, kClassEffective
};

struct DsSyntaxInfo {
    Syntax id = Syntax::kUnknown;
    std::uint16_t flags = 0;  ///< kSyntaxEquality and the like
};

/// The lists of names that follow each class definition, in their order.
enum class ClassList { kSuperClasses, kContainment, kNaming, kMandatory, kOptional };
inline constexpr int kClassListCount = 5;

QX_API DsResult QXDSGetSyntaxID(ContextHandle context, std::string_view attribute, Syntax& syntax);

/// The reply is taken with QXDSGetAttrCount and QXDSGetAttrDef.
QX_API DsResult QXDSReadAttrDef(ContextHandle context, SchemaInfo info, bool all,
                                const Buf_T* names, IterationHandle& iteration, Buf_T& reply);
QX_API DsResult QXDSGetAttrDef(ContextHandle context, Buf_T& reply, std::string& name,
                               DsAttrInfo& info);

/// With SchemaInfo::kNames each class's lists are empty.
QX_API DsResult QXDSReadClassDef(ContextHandle context, SchemaInfo info, bool all,
                                 const Buf_T* names, IterationHandle& iteration, Buf_T& reply);
QX_API DsResult QXDSGetClassDefCount(ContextHandle context, Buf_T& reply, std::uint32_t& count);
QX_API DsResult QXDSGetClassDef(ContextHandle context, Buf_T& reply, std::string& name,
                                DsClassInfo& info);
/// Starts on the next list of names.
QX_API DsResult QXDSGetClassItemCount(ContextHandle context, Buf_T& reply, std::uint32_t& count);
QX_API DsResult QXDSGetClassItem(ContextHandle context, Buf_T& reply, std::string& name);

/// The classes of which objects can be made in the container; each reply is one list of names.
QX_API DsResult QXDSListContainableClasses(ContextHandle context, std::string_view container,
                                           IterationHandle& iteration, Buf_T& reply);

QX_API DsResult QXDSReadSyntaxes(ContextHandle context, SchemaInfo info, bool all,
                                 const Buf_T* names, IterationHandle& iteration, Buf_T& reply);
QX_API DsResult QXDSGetSyntaxCount(ContextHandle context, Buf_T& reply, std::uint32_t& count);
QX_API DsResult QXDSGetSyntaxDef(ContextHandle context, Buf_T& reply, std::string& name,
                                 DsSyntaxInfo& info);
