/*
 * Keeps the elements of all SVG sheets in one table by id, and writes new documents from it. The
 * constructor fills the table and joins the styles, and nothing changes them afterwards. Find
 * checks a name and gives the drawing's size. Compose places such drawings, has Gather follow
 * their references, and writes out just the elements that were met.
 */
#include "bake/ui/drawings.h"

#include <tinyxml.h>

#include <sstream>

namespace Bake {

Drawings::Drawings(const Content& content) {
    for (const Path& sheet : content.List("ui/drawings", ".svg")) ReadSheet(content.FullPath(sheet));
}

void Drawings::ReadSheet(const Path& file) {
    TiXmlDocument sheet;
    sheet.Parse(ReadFile(file).c_str());
    if (sheet.Error() || !sheet.RootElement()) throw BakeError(file, sheet.ErrorRow(), sheet.ErrorDesc());

    for (const TiXmlElement* child = sheet.RootElement()->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        TiXmlPrinter printer;
        printer.SetStreamPrinting();
        child->Accept(&printer);
        Element element{printer.CStr()};
        // Without these attributes the size stays 0. Other elements may still refer to such an
        // element, but Find refuses it as a drawing.
        child->Attribute("width", &element.width);
        child->Attribute("height", &element.height);

        const char* id = child->Attribute("id");
        // Styles need no id, because Compose puts all of them into each document. Everything else
        // shares one set of ids across the sheets, so a duplicate in another sheet fails too.
        if (child->ValueStr() == "style") {
            styles_ += element.text;
        } else if (!id || !elements_.emplace(id, std::move(element)).second) {
            throw BakeError(file, child->Row(), "this element needs an id of its own");
        }
    }
}

PlacedDrawing Drawings::Find(const SourceValue& name) const {
    const auto element = elements_.find(name.Text());
    if (element == elements_.end() || element->second.width <= 0 || element->second.height <= 0) {
        name.Fail("no sheet has a drawing \"" + name.Text() + "\" with a width and a height");
    }
    return {.name = name.Text(), .width = element->second.width, .height = element->second.height};
}

void Drawings::Gather(const std::string& text, std::set<std::string>& ids, std::set<std::string>& scenes) const {
    for (size_t at = 0; (at = text.find('#', at)) != text.npos;) {
        ++at;
        // Handles both url(#glow) and href="#glow". A colour such as #fff is looked up as well,
        // but finds nothing unless an element has that id.
        const auto used = elements_.find(text.substr(at, text.find_first_of("\");} ", at) - at));
        // The insert succeeds once for each id, so elements that refer to each other cannot
        // recurse for ever.
        if (used != elements_.end() && ids.insert(used->first).second) Gather(used->second.text, ids, scenes);
    }
    for (size_t end = 0; (end = text.find(".png\"", end)) != text.npos; ++end) {
        const size_t start = text.rfind('"', end) + 1;
        scenes.insert(text.substr(start, end - start));
    }
}

SvgDocument Drawings::Compose(int width, int height, const std::vector<PlacedDrawing>& drawings) const {
    std::ostringstream body;
    for (const PlacedDrawing& d : drawings) {
        body << "<use href=\"#" << d.name << "\" x=\"" << d.x << "\" y=\"" << d.y << "\" width=\"" << d.width
             << "\" height=\"" << d.height << "\"/>\n";
    }
    SvgDocument document;
    std::set<std::string> ids;
    Gather(styles_ + body.str(), ids, document.scenes);

    std::ostringstream text;
    text << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height << "\">\n"
         << styles_ << "<defs>\n";
    // The set is sorted, so the same drawings in the same places give the same text.
    for (const std::string& id : ids) text << elements_.at(id).text << '\n';
    text << "</defs>\n" << body.str() << "</svg>\n";
    document.text = text.str();
    return document;
}

}  // namespace Bake
