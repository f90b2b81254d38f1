#pragma once

#include <map>
#include <string>
#include <string_view>

struct XmlElement;

/// The wording of a kind of mission or quest.
struct TaskTextVO {
    /// The children of that name, by their ids. Throws a ContentError if one is incomplete.
    static std::map<int, TaskTextVO> parseAll(const XmlElement& root, std::string_view elementName,
                                              const std::string& fileName);

    std::string title;
    std::string text;  ///< With "%cr%" for the target and "%rw%" for the prize.
};
