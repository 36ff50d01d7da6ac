/*
 * Writes the value that ObjectStateInfo picked to its target. The functions are template arguments
 * there, so they share one signature, and the target's type selects among overloads; those that
 * leave the flag unnamed ignore it.
 */
#include "framework/ui/states/StateComponents.h"

namespace EUI::Apply {

void Color(engine::Graphic& graphic, const engine::Color& color, bool) { graphic.SetColor(color); }
void Color(engine::SpriteRenderer& renderer, const engine::Color& color, bool) { renderer.color = color; }
void Sprite(engine::Image& image, const engine::Sprite& sprite, bool) { image.SetSprite(sprite); }
void Sprite(engine::SpriteRenderer& renderer, const engine::Sprite& sprite, bool) { renderer.sprite = sprite; }

void Position(engine::Node& node, const engine::Vec3& position, bool isLocal) {
  isLocal ? node.SetLocalPosition(position) : node.SetPosition(position);
}

void Text(engine::Label& label, const std::string& text, bool isLocal) {
  // With `isLocal`, the text "12" is read as the number 12 and set as an id.
  isLocal ? label.SetTextId(engine::FromText<int>(text)) : label.SetText(text);
}

void Visible(engine::Node& node, const bool& visible, bool) { node.SetActive(visible); }

}  // namespace EUI::Apply
