/*
 * Packs bytes into one bit stream, first the code tree and then a code for each input byte, and
 * unpacks such a stream. The encoder counts the bytes, merges the two lightest nodes until one is
 * left, then walks the tree once to write it and to note the codes. Decoding rebuilds the tree as
 * index-linked nodes and follows one bit per step from the root. BitWriter and BitReader carry the
 * position and answer false at the end of the buffer, which ends the whole call.
 */
#include "device/presets/PresetHuffman.h"

#include <array>
#include <cstddef>

namespace
{
// 256 leaves need 255 inner nodes to join them, 511 in all.
constexpr int kMaxNodes = 511;
constexpr int kNone = -1;

struct ENCODE_NODE
{
    int left = kNone;
    int right = kNone;
    // 0 marks a node that already has a parent; leaves start above 0 because absent bytes get no
    // leaf.
    uint64_t weight = 0;
    int symbol = -1;
};

struct DECODE_NODE
{
    int16_t left = kNone;
    int16_t right = kNone;
    uint8_t symbol = 0;
    bool leaf = false;
};

class BitWriter
{
public:
    BitWriter (uint8_t* out, uint32_t capacity) : m_out (out), m_capacityBits (uint64_t (capacity) * 8) {}

    bool Put (bool bit)
    {
        if (m_pos >= m_capacityBits)
            return false;
        // Bits fill a byte from the top: position 10 is byte 1, mask 0x20.
        const uint8_t mask = uint8_t (0x80u >> (m_pos & 7));
        uint8_t& b = m_out[m_pos >> 3];
        b = bit ? uint8_t (b | mask) : uint8_t (b & ~mask);
        ++m_pos;
        return true;
    }

    bool PutBits (uint32_t value, int bits)
    {
        for (int i = bits - 1; i >= 0; --i)
            if (! Put (((value >> i) & 1u) != 0))
                return false;
        return true;
    }

    uint32_t BytesTouched() const { return uint32_t ((m_pos + 7) / 8); }

private:
    uint8_t* m_out;
    uint64_t m_capacityBits;
    uint64_t m_pos = 0;
};

template <typename Unit>
class BitReader
{
public:
    BitReader (const Unit* in, uint32_t length) : m_in (in), m_lengthBits (uint64_t (length) * 8) {}

    bool Get (bool& bit)
    {
        if (m_pos >= m_lengthBits)
            return false;
        const uint8_t byte = uint8_t (m_in[m_pos >> 3] & 0xFFu);
        bit = ((byte >> (7 - (m_pos & 7))) & 1u) != 0;
        ++m_pos;
        return true;
    }

private:
    const Unit* m_in;
    uint64_t m_lengthBits;
    uint64_t m_pos = 0;
};

// Pre-order tree read with an explicit stack, so a hostile stream cannot recurse deep.
template <typename Unit>
bool ReadTree (BitReader<Unit>& reader, std::array<DECODE_NODE, kMaxNodes>& nodes, int& nodeCount)
{
    std::array<int16_t, kMaxNodes> pending {}; // inner nodes still waiting for a right child
    int pendingCount = 0;
    nodeCount = 0;

    // Hangs a node under the innermost waiting parent, left side first; a parent that gets its
    // right child is done and leaves the stack.
    auto attach = [&] (int16_t index)
    {
        if (pendingCount == 0)
            return true; // the root
        DECODE_NODE& parent = nodes[(size_t) pending[(size_t) pendingCount - 1]];
        if (parent.left == kNone)
            parent.left = index;
        else
        {
            parent.right = index;
            --pendingCount;
        }
        return true;
    };

    do
    {
        // Also keeps pending in bounds, as a node is pushed at most once.
        if (nodeCount >= kMaxNodes)
            return false;
        bool bit = false;
        if (! reader.Get (bit))
            return false;
        const auto index = int16_t (nodeCount++);
        DECODE_NODE& node = nodes[(size_t) index];
        node = DECODE_NODE {};
        if (bit)
        {
            uint32_t symbol = 0;
            for (int i = 0; i < 8; ++i)
            {
                bool b = false;
                if (! reader.Get (b))
                    return false;
                symbol = (symbol << 1) | (b ? 1u : 0u);
            }
            node.leaf = true;
            node.symbol = uint8_t (symbol);
            attach (index);
        }
        else
        {
            // Must precede the push, or the node would become its own child.
            attach (index);
            pending[(size_t) pendingCount++] = index;
        }
    } while (pendingCount > 0);

    return true;
}

template <typename Unit>
bool Decode (const Unit* input, Unit* output, uint32_t length, uint32_t count)
{
    if (length == 0)
        return true;
    if (input == nullptr || (output == nullptr && count > 0))
        return false;

    BitReader<Unit> reader (input, length);
    std::array<DECODE_NODE, kMaxNodes> nodes {};
    int nodeCount = 0;
    if (! ReadTree (reader, nodes, nodeCount))
        return false;

    for (uint32_t i = 0; i < count; ++i)
    {
        int at = 0;
        // If the root is a leaf, no bits are read and every output is that symbol. Otherwise both
        // children of an inner node exist, because ReadTree succeeds only once no inner node is
        // waiting.
        while (! nodes[(size_t) at].leaf)
        {
            bool bit = false;
            if (! reader.Get (bit))
                return false;
            at = bit ? nodes[(size_t) at].right : nodes[(size_t) at].left;
        }
        output[i] = Unit (nodes[(size_t) at].symbol);
    }
    return true;
}
} // namespace

uint32_t HuffmanEncode (const uint8_t* input, uint8_t* output, uint32_t length, uint32_t outputCapacity)
{
    if (input == nullptr || output == nullptr || length == 0)
        return 0;

    std::array<uint64_t, 256> counts {};
    for (uint32_t i = 0; i < length; ++i)
        ++counts[input[i]];

    std::array<ENCODE_NODE, kMaxNodes> nodes {};
    int nodeCount = 0;
    // Leaves are made in ascending byte order, which settles ties in the merge below.
    for (int s = 0; s < 256; ++s)
        if (counts[(size_t) s] != 0)
            nodes[(size_t) nodeCount++] = ENCODE_NODE { kNone, kNone, counts[(size_t) s], s };

    // Among equal weights the node made later wins; stored presets depend on that.
    const int leafCount = nodeCount;
    // With a single distinct byte nothing is merged and the leaf itself is the root.
    for (int n = 1; n < leafCount; ++n)
    {
        int smallest = kNone;
        int second = kNone;
        for (int i = 0; i < nodeCount; ++i)
        {
            const uint64_t w = nodes[(size_t) i].weight;
            if (w == 0)
                continue;
            // Less-or-equal lets the later index win: weights 2, 2, 3 make node 1 smallest and
            // node 0 second. The former smallest has to move to second here, or it would be lost.
            if (smallest == kNone || w <= nodes[(size_t) smallest].weight)
            {
                second = smallest;
                smallest = i;
            }
            else if (second == kNone || w <= nodes[(size_t) second].weight)
                second = i;
        }
        ENCODE_NODE& made = nodes[(size_t) nodeCount++];
        // The lighter node goes left and gets bit 0. For the input AAB that puts B left and A
        // right, so the stream is 19 tree bits and the codes 1, 1, 0: 22 bits in 3 bytes.
        made = ENCODE_NODE { smallest, second, nodes[(size_t) smallest].weight + nodes[(size_t) second].weight, -1 };
        nodes[(size_t) smallest].weight = 0;
        nodes[(size_t) second].weight = 0;
    }
    const int root = nodeCount - 1;

    // Codes are at most 255 bits deep; kept as bit arrays per symbol.
    std::array<std::array<uint8_t, 32>, 256> codes {};
    std::array<uint16_t, 256> codeLengths {};

    BitWriter writer (output, outputCapacity);
    // One step of the pre-order walk: depth is the length of the path so far, and path holds one
    // bit per branch taken, top bit first.
    struct FRAME
    {
        int node;
        uint16_t depth;
        std::array<uint8_t, 32> path;
    };
    std::array<FRAME, kMaxNodes> stack {};
    int top = 0;
    stack[(size_t) top++] = FRAME { root, 0, {} };
    while (top > 0)
    {
        const FRAME frame = stack[(size_t) --top];
        const ENCODE_NODE& node = nodes[(size_t) frame.node];
        if (node.symbol >= 0)
        {
            if (! writer.Put (true) || ! writer.PutBits (uint32_t (node.symbol), 8))
                return 0;
            codes[(size_t) node.symbol] = frame.path;
            codeLengths[(size_t) node.symbol] = frame.node == root ? 1 : frame.depth; // lone root: code 0
            continue;
        }
        if (! writer.Put (false))
            return 0;
        FRAME right { node.right, uint16_t (frame.depth + 1), frame.path };
        // At depth 9 this sets mask 0x40 in byte 1; the left path keeps its 0 there.
        right.path[frame.depth >> 3] |= uint8_t (0x80u >> (frame.depth & 7));
        FRAME left { node.left, uint16_t (frame.depth + 1), frame.path };
        stack[(size_t) top++] = right; // popped after the whole left subtree
        stack[(size_t) top++] = left;
    }

    // The tree is complete by now, as the decoder needs it before the first code. A return of 0
    // from here leaves the output partly written.
    for (uint32_t i = 0; i < length; ++i)
    {
        const auto& code = codes[input[i]];
        const uint16_t bits = codeLengths[input[i]];
        for (uint16_t b = 0; b < bits; ++b)
            if (! writer.Put (((code[b >> 3] >> (7 - (b & 7))) & 1u) != 0))
                return 0;
    }
    return writer.BytesTouched();
}

bool HuffmanDecode (const uint8_t* input, uint8_t* output, uint32_t length, uint32_t count)
{
    return Decode<uint8_t> (input, output, length, count);
}

bool HuffmanDecodeWords (const uint32_t* input, uint32_t* output, uint32_t length, uint32_t count)
{
    return Decode<uint32_t> (input, output, length, count);
}
