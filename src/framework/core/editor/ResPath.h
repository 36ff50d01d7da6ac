/*
 * Holds file extensions, folder paths and short names as compile-time string views, so that code
 * which includes them compares and joins the same text. Extensions carry their leading dot and
 * folder paths their trailing slash, so a full path is folder, name and extension with nothing put
 * between them.
 */
#pragma once

#include <string_view>

// The file extensions that the authoring tools tell apart.
namespace FileExtension {

inline constexpr std::string_view txt = ".txt", json = ".json", bytes = ".bytes", asset = ".asset", meta = ".meta";
inline constexpr std::string_view jpg = ".jpg", png = ".png", spriteatlas = ".spriteatlas";
inline constexpr std::string_view ogg = ".ogg", anim = ".anim", controller = ".controller";
inline constexpr std::string_view mat = ".mat", shader = ".shader", shadervariants = ".shadervariants";
// Comparing string views is case-sensitive, so .fbx and .FBX are separate constants and a test for
// one does not match the other.
inline constexpr std::string_view otf = ".otf", ttf = ".ttf", fbx = ".fbx", FBX = ".FBX", bundle = ".bundle";
// Both have the same value, so the extension alone cannot tell a scene from an object template.
inline constexpr std::string_view scene = ".xml", objectTemplate = ".xml";
inline constexpr std::string_view source = ".cpp", header = ".h", playScript = ".play";

}  // namespace FileExtension

// The folders that the authoring tools work in. The game itself finds its content by name.
namespace ResPath {

inline constexpr std::string_view mapData = "Assets/ArtRes/MapData/";
inline constexpr std::string_view scenes_conf = "Assets/Scenes_conf/";
inline constexpr std::string_view ABBuildConfig = "Assets/ABBuildConfig/";
// This path and the next repeat the text of ABBuildConfig, so moving that folder means changing
// all three.
inline constexpr std::string_view ABSubpackageInfo = "Assets/ABBuildConfig/SubpackageInfo/";
inline constexpr std::string_view ABSubpackageRule = "Assets/ABBuildConfig/SubpackageRule/";
inline constexpr std::string_view art_res = "Assets/art_res/map/";
inline constexpr std::string_view art_res_Variant = "Assets/art_res_Variant/map/";
inline constexpr std::string_view art_effect = "Assets/art_res/Effect/";
inline constexpr std::string_view art_mapScene = "Assets/art_res/mapScene/";
inline constexpr std::string_view ui_atlas = "Assets/ArtRes/Atlas/";
inline constexpr std::string_view ui_RoleImage = "Assets/ArtRes/NewUI/RoleImage/";
inline constexpr std::string_view ui_effect = "Assets/ArtRes/Effect/";
inline constexpr std::string_view ui_material = "Assets/ArtRes/Material/";
inline constexpr std::string_view ui_shader = "Assets/ArtRes/Shaders/";
inline constexpr std::string_view ui_sound = "Assets/ArtRes/Sound/";
// The two map template folders are aliases and follow any change to art_res and art_res_Variant.
inline constexpr std::string_view map_templates = art_res;
inline constexpr std::string_view map_templates_Variant = art_res_Variant;
inline constexpr std::string_view ui_templates = "Assets/templates/";

// Unlike the folders above, these are bare names without a slash.
inline constexpr std::string_view file_anim = "anim";
inline constexpr std::string_view file_effect = "effect";
inline constexpr std::string_view file_atlas = "atlas";
inline constexpr std::string_view file_singleAtlas = "single";
inline constexpr std::string_view file_atlastile = "atlastile";
inline constexpr std::string_view file_mapData = "MapData";
inline constexpr std::string_view file_mapScene = "scene";
inline constexpr std::string_view file_templates = "templates";
// Two spellings in one string, parted by a bar; it equals neither of them in a plain comparison.
inline constexpr std::string_view fileType_atlas = "atlas|Atlas";

}  // namespace ResPath
