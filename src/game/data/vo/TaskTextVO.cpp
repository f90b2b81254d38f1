/*
 * Collects the titles and texts of the children with the given element name into a map by id, and
 * throws at the first one that is incomplete.
 */
#include "game/data/vo/TaskTextVO.h"

#include "engine/formats/ContentError.h"
#include "engine/formats/Xml.h"

std::map<int, TaskTextVO> TaskTextVO::parseAll(const XmlElement& root, std::string_view elementName,
                                               const std::string& fileName) {
    std::map<int, TaskTextVO> all;
    for (const XmlElement* element : root.childrenNamed(elementName)) {
        const auto id = element->integer("id");
        const XmlElement* title = element->child("tt");
        const XmlElement* text = element->child("tx");
        // Only the presence of <tt> and <tx> is tested, so an empty one is accepted.
        if (!id || !title || !text) {
            throw ContentError(fileName, '<' + element->name + "> needs an id, <tt> and <tx>");
        }
        // A repeated id keeps the later texts.
        all[*id] = {title->text, text->text};
    }
    return all;
}
