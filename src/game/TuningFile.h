#pragma once

struct XmlElement;

/// The file that tunes flips, items, boosters and coins.
namespace TuningFile {

inline constexpr const char* FILE_NAME = "data/config.xml";

/// Replaces the built-in values by those of the file. What it leaves out stays as it is; a value
/// that is not a number throws a ContentError.
void apply(const XmlElement& root);

}  // namespace TuningFile
