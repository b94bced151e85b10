#pragma once

#include <functional>

#include "client/qxnet/internal/call.h"
#include "client/qxnet/internal/message.h"

namespace qxnet {

/// Puts as much of an answer into the reply as fits, and remembers its place. True after the last.
using Answer = std::function<bool(const network::Directory&, const ContextState&, Message& reply)>;
using AnswerMaker = std::function<Answer(const network::Directory&, const ContextState&)>;

/// A call that gives its answer in several replies. `start` runs only for the first.
DsResult IteratedCall(std::string_view name, ContextHandle context, DsOperation operation,
                      IterationHandle& iteration, Buf_T& reply, const AnswerMaker& start);

DsResult GetRecordCount(std::string_view call, ContextHandle context, Buf_T& reply,
                        std::uint32_t& count);

/// Items that must stand in one reply together.
using Record = std::vector<Item>;
Answer AnswerWith(std::vector<Record> records);

}  // namespace qxnet
