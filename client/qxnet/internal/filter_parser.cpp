#include "client/qxnet/internal/filter_parser.h"

#include "network/store/refusal.h"
#include "platform/system/scope_guard.h"

namespace qxnet {
namespace {

using network::Filter;
using network::Require;

constexpr int kMaxDepth = 64;

class Parser {
public:
    explicit Parser(std::span<const FilterCursor::Item> tokens) : tokens(tokens) {}

    Filter Whole() {
        if (Accept(FilterToken::kEnd)) return {};
        Filter filter = Alternatives();
        Expect(FilterToken::kEnd);
        Require(tokens.empty(), kErrInvalidFilter);
        return filter;
    }

private:
    Filter Alternatives() {
        return Chain(Filter::Kind::kOr, FilterToken::kOr, &Parser::Conditions);
    }
    Filter Conditions() { return Chain(Filter::Kind::kAnd, FilterToken::kAnd, &Parser::Term); }

    Filter Chain(Filter::Kind kind, FilterToken separator, Filter (Parser::*operand)()) {
        Filter chain{kind};
        do {
            chain.operands.push_back((this->*operand)());
        } while (Accept(separator));
        return chain.operands.size() == 1 ? std::move(chain.operands.front()) : std::move(chain);
    }

    Filter Term() {
        const ScopedValue deeper(depth, depth + 1);
        Require(depth <= kMaxDepth, kErrInvalidFilter);
        if (Accept(FilterToken::kNot)) return {.kind = Filter::Kind::kNot, .operands = {Term()}};
        if (Accept(FilterToken::kPresent)) return {Filter::Kind::kPresent, Attribute()};
        if (!Accept(FilterToken::kOpen)) return Comparison();
        Filter inner = Alternatives();
        Expect(FilterToken::kClose);
        return inner;
    }

    Filter Comparison() {
        std::string attribute = Attribute();
        const Filter::Kind kind = Relation();
        return {kind, std::move(attribute), Expect(FilterToken::kValue)};
    }

    Filter::Kind Relation() {
        if (Accept(FilterToken::kEqual)) return Filter::Kind::kEqual;
        if (Accept(FilterToken::kGreaterOrEqual)) return Filter::Kind::kAtLeast;
        if (Accept(FilterToken::kLessOrEqual)) return Filter::Kind::kAtMost;
        Expect(FilterToken::kApproximate);
        return Filter::Kind::kApproximate;
    }

    std::string Attribute() {
        const auto* name = std::get_if<std::string>(&Expect(FilterToken::kAttribute));
        Require(name, kErrInvalidFilter);
        return *name;
    }

    bool Accept(FilterToken token) {
        if (tokens.empty() || tokens.front().token != token) return false;
        tokens = tokens.subspan(1);
        return true;
    }

    const DsValue& Expect(FilterToken token) {
        const FilterCursor::Item* item = tokens.data();
        Require(Accept(token), kErrInvalidFilter);
        return item->value;
    }

    std::span<const FilterCursor::Item> tokens;
    int depth = 0;
};

}  // namespace

Filter ParseFilter(std::span<const FilterCursor::Item> tokens) {
    return Parser(tokens).Whole();
}

}  // namespace qxnet
