#include "client/qxnet/iteration.h"

#include "client/qxnet/internal/answer.h"

using namespace qxnet;

namespace {

struct OpenAnswer {
    DsOperation operation;
    Answer answer;
};

IterationHandle lastHandle = 0;

}  // namespace

struct qxnet::Iterations {
    std::map<IterationHandle, OpenAnswer> open;

    static std::map<IterationHandle, OpenAnswer>& Of(ContextState& context) {
        if (!context.iterations) context.iterations = std::make_shared<Iterations>();
        return context.iterations->open;
    }

    static Answer Take(ContextState& context, IterationHandle handle, DsOperation operation) {
        auto& open = Of(context);
        const auto found = open.find(handle);
        Require(found != open.end() && found->second.operation == operation, kErrInvalidIteration);
        return std::move(open.extract(found).mapped().answer);
    }
};

DsResult qxnet::IteratedCall(std::string_view name, ContextHandle context, DsOperation operation,
                             IterationHandle& iteration, Buf_T& reply, const AnswerMaker& start) {
    const IterationHandle continued = std::exchange(iteration, kNoIteration);
    const DsResult result = DirectoryCall(
        name, context, Access::kRead, [&](network::Directory& directory, ContextState& state) {
            Answer answer = continued == kNoIteration
                                ? start(directory, state)
                                : Iterations::Take(state, continued, operation);
            Message& message = Message::Of(reply);
            message.Reset(operation);
            if (answer(directory, state, message)) return;
            Require(message.recordCount > 0, kErrInsufficientBuffer);
            iteration = continued == kNoIteration ? ++lastHandle : continued;
            Iterations::Of(state)[iteration] = {operation, std::move(answer)};
        });
    if (result != kSuccess) QXDSCloseIteration(context, continued, operation);
    return result;
}

Answer qxnet::AnswerWith(std::vector<Record> records) {
    return [records = std::move(records), next = std::size_t{0}](const auto&, const auto&,
                                                                 Message& reply) mutable {
        for (; next < records.size() && reply.AppendAll(records[next]); ++next) ++reply.recordCount;
        return next == records.size();
    };
}

DsResult QXDSCloseIteration(ContextHandle context, IterationHandle iteration,
                            DsOperation operation) {
    if (iteration == kNoIteration) return kSuccess;
    return LocalCall(__func__, context,
                     [&](ContextState& state) { Iterations::Take(state, iteration, operation); });
}
