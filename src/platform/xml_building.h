// Building the XML documents that the game saves.
#pragma once

#include <tinyxml.h>

#include "core/block_allocator.h"

// An element from the arena of the innermost BlockAllocatorSetter, or from the heap when there is none.
class ArenaXmlElement : public TiXmlElement, public BlockAllocator {
public:
    using TiXmlElement::TiXmlElement;
};

// Gives `parent` a new last child, which it owns.
inline TiXmlElement& AppendXmlElement(TiXmlNode& parent, const char* name) {
    return *parent.LinkEndChild(new ArenaXmlElement(name))->ToElement();
}

// Starts an empty document with its declaration and its root element.
inline TiXmlElement& StartXmlDocument(TiXmlDocument& doc, const char* rootName) {
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "utf-8", ""));
    return AppendXmlElement(doc, rootName);
}
