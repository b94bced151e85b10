#pragma once

#include <vector>

#include "client/qxnet/objects.h"

enum class FilterToken : std::uint16_t {
    kEnd = 0,
    kOr = 1,
    kAnd = 2,
    kNot = 3,
    kOpen = 4,
    kClose = 5,
    kValue = 6,
    kEqual = 7,  ///< In a text, "*" stands for any characters.
    kGreaterOrEqual = 8,
    kLessOrEqual = 9,
    /// For an ACL value: the same trustee, at least these rights, and this attribute or any for
    /// "*".
    kApproximate = 10,
    kAttribute = 14,
    kPresent = 15,  ///< Stands before its attribute.
};

/// A filter expression as it is written down, token by token.
struct FilterCursor {
    struct Item {
        FilterToken token;
        DsValue value;
        Syntax syntax;
    };
    std::vector<Item> items;
};

/// Starts the expression afresh.
QX_API DsResult QXDSAllocFilter(FilterCursor& cursor);
/// kAttribute takes the attribute's name as its value. kEnd refuses a malformed expression.
QX_API DsResult QXDSAddFilterToken(FilterCursor& cursor, FilterToken token, DsValue value = {},
                                   Syntax syntax = Syntax::kUnknown);
/// Moves the expression into a buffer prepared for DsOperation::kSearchFilter.
QX_API DsResult QXDSPutFilter(ContextHandle context, Buf_T& request, FilterCursor& cursor);

/// Finds the objects that match and that the user may browse; a subtree includes its base. With
/// `searchAliases` an alias stands for its target, without it for itself. An object whose values
/// overflow a whole reply is repeated in the next with the rest.
QX_API DsResult QXDSSearch(ContextHandle context, std::string_view base, SearchScope scope,
                           bool searchAliases, const Buf_T& filter, InfoType infoType,
                           bool allAttributes, const Buf_T* names, IterationHandle& iteration,
                           Buf_T& reply);
