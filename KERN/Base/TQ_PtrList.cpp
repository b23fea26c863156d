/*
 * Keeps untyped pointers in a doubly linked list. Every insertion ends in Link and every single
 * removal in RemoveAt, and these two keep head, tail and count in step. To iterate, copy head into
 * a node pointer and pass it to GetNext until it becomes null.
 */
#include "KERN/Base/TQ_PtrList.h"

#include <new>

TQ_C_PtrList::TQ_C_PtrList() : count(0), head(nullptr), tail(nullptr) {}

TQ_C_PtrList::~TQ_C_PtrList() {
    RemoveAll();
}

TQ_C_PtrList::Node* TQ_C_PtrList::NewNode(void* data) {
    // A full counter refuses the node, since one more would wrap the count to 0.
    if (count == UINT32_MAX)
        return nullptr;
    Node* n = new (std::nothrow) Node;
    if (n) {
        n->next = nullptr;
        n->prev = nullptr;
        n->data = data;
    }
    return n;
}

// A new node between prev and next (either may be null: then it becomes head or tail).
TQ_C_PtrList::Node* TQ_C_PtrList::Link(Node* prev, Node* next, void* data) {
    // The node is made before any link changes, so a failed allocation leaves the list as it was.
    Node* n = NewNode(data);
    if (!n)
        return nullptr;
    n->prev = prev;
    n->next = next;
    if (prev)
        prev->next = n;
    else
        head = n;
    if (next)
        next->prev = n;
    else
        tail = n;
    ++count;
    return n;
}

TQ_C_PtrList::Node* TQ_C_PtrList::AddHead(void* data) {
    // Null data is refused here, because GetHead uses null to report an empty list.
    return data ? Link(nullptr, head, data) : nullptr;
}

TQ_C_PtrList::Node* TQ_C_PtrList::AddTail(void* data) {
    return data ? Link(tail, nullptr, data) : nullptr;
}

TQ_C_PtrList::Node* TQ_C_PtrList::InsertBefore(Node* node, void* data) {
    // The head itself and a null node both take the AddHead path.
    if (node && node->prev)
        return Link(node->prev, node, data);
    return AddHead(data);
}

TQ_C_PtrList::Node* TQ_C_PtrList::InsertAfter(Node* node, void* data) {
    if (node && node->next)
        return Link(node, node->next, data);
    return AddTail(data);
}

// The node must belong to this list. It is freed, and its data goes back to the caller.
void* TQ_C_PtrList::RemoveAt(Node* node) {
    if (!node)
        return nullptr;
    if (node->prev)
        node->prev->next = node->next;
    else
        head = node->next;
    if (node->next)
        node->next->prev = node->prev;
    else
        tail = node->prev;
    void* data = node->data;
    delete node;
    --count;
    return data;
}

void* TQ_C_PtrList::RemoveHead() {
    return RemoveAt(head);
}

void* TQ_C_PtrList::RemoveTail() {
    return RemoveAt(tail);
}

void TQ_C_PtrList::RemoveAll() {
    Node* n = head;
    while (n) {
        // The successor must be read before the node is freed.
        Node* next = n->next;
        delete n;
        n = next;
    }
    count = 0;
    head = nullptr;
    tail = nullptr;
}

std::uint32_t TQ_C_PtrList::GetCount() const {
    return count;
}

void* TQ_C_PtrList::GetHead() const {
    return head ? head->data : nullptr;
}

void* TQ_C_PtrList::GetNext(Node*& position) const {
    if (!position)
        return nullptr;
    void* data = position->data;
    // The position moves on before the data is returned, so the caller may remove the node just
    // visited and continue.
    position = position->next;
    return data;
}

void* TQ_C_PtrList::GetData(const Node* node) const {
    return node ? node->data : nullptr;
}
