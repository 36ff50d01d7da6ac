/*
 * Builds node trees from XML and checks how templates expand, how text references find their
 * targets and how errors are reported. Two small components stand in for game types: Waiter
 * reaches a Bell by reference, and the Bell's event calls back into Waiter. The fixture registers
 * both and supplies the template files before a test parses anything.
 */
#include "engine/scene/Templates.h"

#include "engine/scene/Event.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Bell : Component {
  static void Describe(Type<Bell>& type) {
    type.Base<Component>().AsNode().Field("pitch", &Bell::pitch).Field("onRing", &Bell::onRing);
  }
  int pitch = 0;
  Event<int> onRing;
};

struct Waiter : Component {
  struct Duty {
    static void Describe(Type<Duty>& type) { type.Field("place", &Duty::place); }
    Ref<Node> place;
  };
  static void Describe(Type<Waiter>& type) {
    type.Base<Component>()
        .Required("bell", &Waiter::bell)
        .Field("tables", &Waiter::tables)
        .Field("duties", &Waiter::duties)
        .Action("Answer", &Waiter::Answer);
  }
  void Answer(int table) { answered.push_back(table); }

  Ref<Bell> bell;
  List<Ref<Node>> tables;
  OrderedMap<std::string, Duty> duties;
  List<int> answered;
};

class TemplatesTest : public EngineTest {
 protected:
  TemplatesTest() {
    Register<Bell>("Bell");
    Register<Waiter>("Waiter");
    // Attribute values are spliced as text before conversion, so pitch="1$pitch" with the default
    // 3 becomes "13". The lamp parameter has no default, and a caller that omits it gets no lamp
    // node at all.
    AddContent("templates/Desk.xml", R"(<Node>
      <Param name="onRing"/><Param name="pitch" default="3"/><Param name="lamp"/>
      <Bell name="bell" pitch="1$pitch" onRing="$onRing"/>
      <Node name="lamp" if="$lamp"/>
      <Node name="top"><Slot/></Node>
    </Node>)");
    AddContent("templates/Endless.xml", "<Node><Endless/></Node>");
  }
};

TEST_F(TemplatesTest, ParametersSlotsAndReferencesReachEachCopy) {
  const Ref<Node> first = Spawn(R"xml(<Node>
    <Waiter bell="#desk" tables="#tables/*"><duties key="noon" place="#top"/></Waiter>
    <Desk name="desk" onRing="Waiter.Answer; Waiter.Answer(9); #top.SetActive(false)">
      <Node name="top"/>
      <Set target="#bell" tag="brass"/>
    </Desk>
    <Node name="tables"><Repeat count="2"><Node name="table$i"/></Repeat></Node>
  </Node>)xml");
  // The checks run on a clone, so each reference must have moved to the copy's own nodes. The
  // untouched answers of the first tree prove that the bell is not shared.
  const Ref<Node> second = first->Clone();
  const Ref<Waiter> waiter = second->GetComponent<Waiter>();
  // Answer without an argument receives the event's own 4, while Answer(9) ignores it, which gives
  // 4, 9.
  waiter->bell->onRing.Invoke(4);

  EXPECT_THAT(waiter->answered, ElementsAre(4, 9));
  EXPECT_THAT(first->GetComponent<Waiter>()->answered, ElementsAre());
  EXPECT_EQ(waiter->bell->pitch, 13);
  EXPECT_EQ(waiter->bell->GetNode().Tag(), "brass");
  EXPECT_THAT(waiter->tables, ElementsAre(second->Find("tables/table0"), second->Find("tables/table1")));
  // The first "top" belongs to the template and holds the slot; the second is the node that the
  // caller put there. "#top" written by the caller means the second.
  EXPECT_EQ(waiter->duties.At("noon").place, second->Find("desk/top/top"));
  EXPECT_FALSE(second->Find("desk/top/top")->IsActiveSelf());
  EXPECT_FALSE(second->Find("desk/lamp"));
}

TEST_F(TemplatesTest, EveryMistakeNamesFileAndLine) {
  // An empty culprit matches any message, so that case checks only the location.
  const std::pair<const char*, const char*> cases[] = {
      {"<Bell", ""},
      {"<Gong/>", "Gong"},
      {R"(<Bell volume="1"/>)", "volume"},
      {R"(<Bell pitch="high"/>)", "high"},
      {R"(<Bell pitch="$tone"/>)", "tone"},
      {R"(<Desk onRing="Waiter.Answer"/>)", "Waiter.Answer"},
      {R"(<Desk><Node slot="drawer"/></Desk>)", "drawer"},
      {R"(<Rect anchor="middle"/>)", "middle"},
      {"<Waiter/>", "bell"},
      {R"(<Waiter bell="#gone"/>)", "#gone"},
      {R"(<Waiter bell="#self"/>)", "Bell"},
      {R"(<Waiter bell="#a"/><Bell name="a"/><Bell name="a"/>)", "more than one"},
  };
  for (const auto& [line, culprit] : cases) {
    const std::string xml = fmt::format("<Node>\n{}</Node>", line);
    EXPECT_THAT([&] { Templates::Parse(xml, "Hall.xml"); },
                ThrowsMessage<Error>(AllOf(HasSubstr("Hall.xml:2"), HasSubstr(culprit))));
  }
}

TEST_F(TemplatesTest, AMissingOrBrokenTemplateIsLoggedAndGivesNothing) {
  EXPECT_FALSE(Templates::Instantiate("Sofa"));
  EXPECT_FALSE(Templates::Instantiate("Endless"));
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Sofa"), HasSubstr("Endless.xml:1")));
}

}  // namespace
}  // namespace engine
