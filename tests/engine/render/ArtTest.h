#pragma once

#include "engine/assets/Sprite.h"
#include "support/EngineTest.h"

// A test that brings its own art.
class ArtTest : public EngineTest {
 protected:
  // Only the art that a test makes is drawn.
  ArtTest() { AddContent("settings/ArtAhead.xml", "<ArtAhead/>"); }

  engine::Sprite MakeSprite(const std::string& name, const std::string& attributes, const std::string& body) {
    AddContent("art/" + name + ".svg", "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>");
    return engine::Sprite::Get(name);
  }

  // 100 design pixels a side about its pivot, in currentColor.
  engine::Sprite MakeSquare() {
    return MakeSprite("square", "viewBox='-50 -50 100 100' color='#FFFFFF'",
                      "<rect x='-50' y='-50' width='100' height='100' fill='currentColor'/>");
  }
};
