// The short list that each cell of the grid keeps of the fences touching it. An empty one costs a single pointer.
#pragma once

#include <cstddef>
#include <map>
#include <memory>

#include "game/field/small_object_allocator.h"

template <class Object, class Type>
class List {
public:
    void Push(const Object& object, Type type) { head_.reset(new Node{object, type, std::move(head_)}); }
    void Clear() { head_.reset(); }

    bool Contains(Type type) const { return Find(type) != nullptr; }

    // The newest object of the type; an empty one when there is none.
    Object GetFirstNode(Type type) const {
        const Node* node = Find(type);
        return node ? node->object : Object();
    }

    void DeleteObject(const Object& object, Type type) {
        for (auto* link = &head_; *link; link = &(*link)->next) {
            if ((*link)->type == type && (*link)->object == object) {
                *link = std::move((*link)->next);
                return;
            }
        }
    }

    // Adds `add` to the count of each object of the type. False as soon as a count passes `limit`.
    bool GetNumberOfNode(std::map<Object, int>& counts, Type type, int add, int limit) const {
        for (const Node* node = head_.get(); node; node = node->next.get()) {
            if (node->type == type && (counts[node->object] += add) > limit) return false;
        }
        return true;
    }

private:
    struct Node {
        static void* operator new(std::size_t size) { return SmallObjectAllocator::Instance()->Allocate(size); }
        static void operator delete(void* node, std::size_t size) {
            SmallObjectAllocator::Instance()->Deallocate(node, size);
        }

        Object object;
        Type type;
        std::unique_ptr<Node> next;
    };

    const Node* Find(Type type) const {
        const Node* node = head_.get();
        while (node && node->type != type) node = node->next.get();
        return node;
    }

    std::unique_ptr<Node> head_;
};
