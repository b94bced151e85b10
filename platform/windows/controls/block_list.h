/*
 * Splits a long sequence into blocks that stay below 2 * kBlockSize items, so an insertion or
 * removal shifts the items of one block and then adjusts the starting indexes of the later ones. A
 * lookup finds its block by binary search over those indexes and subtracts the block's own. This
 * needs the blocks in ascending order, with the earliest starting at 0.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

namespace windows {

/// A sequence that is read by index and stays quick to insert into, anywhere, however long it is.
template <typename T>
class BlockList {
public:
    int Count() const { return count; }

    const T& operator[](int index) const {
        const Block& block = blocks[BlockOf(index)];
        return block.items[index - block.first];
    }
    T& operator[](int index) {
        Block& block = blocks[BlockOf(index)];
        return block.items[index - block.first];
    }

    void Insert(int index, T item) {
        // BlockOf needs a block to find, so an empty list gets one starting at 0. An index equal
        // to Count() lands in the last block and appends.
        if (blocks.empty()) blocks.emplace_back();
        const auto block = blocks.begin() + BlockOf(index);
        block->items.insert(block->items.begin() + (index - block->first), std::move(item));
        Renumber(block, 1);
        if (block->items.size() == 2 * kBlockSize) Split(block);
    }

    void Erase(int index) {
        const auto block = blocks.begin() + BlockOf(index);
        block->items.erase(block->items.begin() + (index - block->first));
        Renumber(block, -1);
        if (block->items.empty()) blocks.erase(block);
    }

private:
    static constexpr int kBlockSize = 128;

    struct Block {
        int first = 0;
        std::vector<T> items;
    };
    using Position = typename std::vector<Block>::iterator;

    std::ptrdiff_t BlockOf(int index) const {
        return std::ranges::upper_bound(blocks, index, {}, &Block::first) - blocks.begin() - 1;
    }

    void Renumber(Position changed, int difference) {
        count += difference;
        for (Block& block : std::span(changed + 1, blocks.end())) block.first += difference;
    }

    void Split(Position block) {
        const auto middle = block->items.begin() + kBlockSize;
        // A block starting at 300 that reaches 256 items keeps 128, and the new one starts at 428.
        Block rest{block->first + kBlockSize,
                   {std::move_iterator(middle), std::move_iterator(block->items.end())}};
        block->items.erase(middle, block->items.end());
        blocks.insert(block + 1, std::move(rest));
    }

    std::vector<Block> blocks;
    int count = 0;
};

}  // namespace windows
