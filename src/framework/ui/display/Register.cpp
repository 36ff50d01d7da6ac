/*
 * Registers the display components with the engine, each under a string name. The names are
 * separate from the C++ identifiers, so renaming a class does not change its registered name. A
 * type added here also needs its header above.
 */
#include "framework/ui/display/ArrivalGrace.h"
#include "framework/ui/display/CountingTexts.h"
#include "framework/ui/display/DisplayWidgets.h"
#include "framework/ui/display/InvertedMasks.h"
#include "framework/ui/display/ListItemCell.h"
#include "framework/ui/display/MouseTrail.h"
#include "framework/ui/display/PageCurl.h"
#include "framework/ui/display/RollAndFly.h"

using engine::Register;

void RegisterFrameworkUiDisplay() {
  Register<AnyCountListener>("AnyCountListener");
  Register<ArrivalAnswer>("ArrivalAnswer");
  Register<ArrivalGrace>("ArrivalGrace");
  Register<AsksAChoice>("AsksAChoice");
  Register<DynamicFitText>("DynamicFitText");
  Register<ItemGroup>("ItemGroup");
  // The namespace is part of the name, written with a dot.
  Register<Korvel::MeshRenderLayer>("Korvel.MeshRenderLayer");
  Register<Korvel::StarLevelSlider>("Korvel.StarLevelSlider");
  Register<MaskInverter>("MaskInverter");
  Register<MaskInverterNormal>("MaskInverterNormal");
  Register<MouseTrail>("MouseTrail");
  Register<NumberRolling>("NumberRolling");
  // The class adds nothing to `UIBind`, but the `unitTemplate` of `ObjectPosViewUI` asks for
  // exactly this type.
  Register<ObjectPosUIBind>("ObjectPosUIBind");
  Register<ObjectPosViewUI>("ObjectPosViewUI");
  Register<PadUIModifier>("PadUIModifier");
  Register<PageCurl>("PageCurl");
  Register<QualityIcon>("QualityIcon");
  Register<RollAndFly>("RollAndFly");
  Register<SliderWithProcess>("SliderWithProcess");
  Register<TapShowTip>("TapShowTip");
  Register<UIGray>("UIGray");
  Register<UIGrayGroup>("UIGrayGroup");
  Register<UITextCountDown>("UITextCountDown");
}
