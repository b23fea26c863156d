/*
 * Finds PNG pictures by id and decodes them for the user interface. Pictures registered at run
 * time are searched before the built-in ones and so take their place under the same id. Nothing
 * decoded is kept here: LoadResImage decodes anew on each call.
 */
#include "platform/ui/ImageResources.h"

#include "platform/ui/QtSupport.h"

#include <map>
#include <memory>

// The embedded pictures (generated from resources/images), ending with id 0.
extern const KvImageResource kKvBuiltinImages[];

namespace {

struct Registered {
    std::vector<unsigned char> bytes;
    KvImageResource entry;
};

std::map<UINT, std::unique_ptr<Registered>>& Extra() {
    static std::map<UINT, std::unique_ptr<Registered>> map;
    return map;
}

} // namespace

const KvImageResource* FindImageResource(UINT id) {
    auto it = Extra().find(id);
    if (it != Extra().end())
        return &it->second->entry;
    for (const KvImageResource* p = kKvBuiltinImages; p->id; ++p)
        if (p->id == id)
            return p;
    return nullptr;
}

void RegisterImageResource(UINT id, const std::vector<unsigned char>& png) {
    auto r = std::make_unique<Registered>();
    r->bytes = png;
    // The entry points into this object's own copy, so the bytes must be copied first. Registering
    // the id again frees that copy, and an entry fetched earlier must no longer be used.
    r->entry = KvImageResource{id, r->bytes.data(), r->bytes.size()};
    Extra()[id] = std::move(r);
}

namespace kvui {

QImage LoadResImage(UINT id) {
    const KvImageResource* r = FindImageResource(id);
    if (!r)
        return QImage();
    QImage img;
    // Data that cannot be decoded leaves the image null, the same result as an unknown id.
    img.loadFromData(r->data, int(r->size), "PNG");
    return img;
}

} // namespace kvui
