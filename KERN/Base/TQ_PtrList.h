#pragma once

#include <cstdint>

// Doubly linked list of untyped pointers; it owns its nodes, never the data.
class TQ_C_PtrList {
public:
    // A node; a node pointer also serves as the position of an iteration.
    struct Node {
        Node* next;
        Node* prev;
        void* data;
    };

    TQ_C_PtrList();
    ~TQ_C_PtrList();

    TQ_C_PtrList(const TQ_C_PtrList&) = delete;
    TQ_C_PtrList& operator=(const TQ_C_PtrList&) = delete;

    Node* AddHead(void* data);
    Node* AddTail(void* data);
    Node* InsertBefore(Node* node, void* data);
    Node* InsertAfter(Node* node, void* data);
    void* RemoveHead();
    void* RemoveTail();
    void* RemoveAt(Node* node);
    void RemoveAll();

    std::uint32_t GetCount() const;
    void* GetHead() const;
    void* GetNext(Node*& position) const;
    void* GetData(const Node* node) const;

    std::uint32_t count;
    Node* head;
    Node* tail;

private:
    Node* NewNode(void* data);
    Node* Link(Node* prev, Node* next, void* data);
};
