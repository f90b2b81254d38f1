#pragma once

struct XmlElement;

/// The file that tunes flips, items, boosters and coins.
namespace TuningFile {

inline constexpr const char* FILE_NAME = "data/config.xml";

/// Replaces the built-in values by those of the file. What it leaves out stays as it is; a value
/// that is not a number throws a ContentError.
void apply(const XmlElement& root);

/// Applies the file of the application folder, as the game does when it starts.
void load();

}  // namespace TuningFile
