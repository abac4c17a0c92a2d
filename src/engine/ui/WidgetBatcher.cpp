/*
 * Collects the visible widgets for a camera, sorts them, lets each paint into one `QuadPainter`
 * and submits the resulting batches. `Batchers` holds one batcher slot per layer and, in each
 * `Layout` phase, empties the old batches and fills the slots that are missing. When a camera sees
 * several layers, a single batcher draws them all, so that depth order holds across layers.
 */
#include "engine/ui/WidgetBatcher.h"

#include <algorithm>

#include "engine/core/Roster.h"
#include "engine/render/Camera.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace glimmora {
namespace {

// Below the opaque queue: widgets lie under every mesh that the same camera draws.
constexpr int kWidgetQueue = 1000;

// A widget may move to another layer after it was enabled: before each frame is drawn, every layer that has
// widgets gets its batcher. The batches of the frame before go, with the textures that they hold: a batcher that no
// camera asks for again would otherwise keep the last scene's pictures for good.
struct Batchers : Tracked {
  Batchers() { World::Current().During(Phase::Layout).Add(this, &Batchers::ServeAll); }

  void ServeAll() {
    LayerMask layers = 0;
    for (const Widget* widget : Roster<Widget>::Members()) layers |= MaskOf(widget->Object().Layer());
    for (int layer = 0; layer < static_cast<int>(byLayer.size()); ++layer) {
      auto& batcher = byLayer.at(static_cast<size_t>(layer));
      if (batcher) batcher->Forget();
      // `Serve` writes to the same slot that `batcher` refers to.
      if ((layers & MaskOf(layer)) != 0 && !batcher) WidgetBatcher::Serve(layer);
    }
  }

  std::array<Ref<WidgetBatcher>, 32> byLayer;
  std::shared_ptr<Material> plain;
};

const Material* PlainMaterial() {
  // Made at first use and shared by all batches that bring no material of their own.
  auto& batchers = Shared<Batchers>();
  if (!batchers.plain) {
    batchers.plain = Material::WithShader("UI/Default");
    batchers.plain->SetQueue(kWidgetQueue);
  }
  return batchers.plain.get();
}

}  // namespace

WidgetPlace WidgetPlace::Of(Widget& widget) {
  WidgetPlace place{.alpha = widget.Alpha()};
  // Starts at the parent, since the widget's own alpha is already in `place`. An alpha of 0.5
  // below a widget of 0.5 and a panel of 0.8 ends at 0.2.
  for (auto parent = widget.Trans().Parent(); parent; parent = parent->Parent()) {
    if (const auto above = parent->Object().GetComponent<Widget>(); above && above->IsActiveAndEnabled()) {
      place.alpha *= above->Alpha();
    }
  }
  // Starts at the widget itself, because a panel may sit on the same object.
  for (Transform* at = &widget.Trans(); at; at = at->Parent().Get()) {
    if (const auto panel = at->Object().GetComponent<Panel>(); panel && panel->IsActiveAndEnabled()) {
      // Only the nearest panel sets the space, clip and depth; those further up still fade the
      // widget.
      if (!place.panel) place.panel = panel.Get();
      place.alpha *= panel->Alpha();
    }
  }
  return place;
}

bool WidgetPlace::Shows(Vec3 world) const {
  const auto clip = panel ? panel->ClipRect() : std::nullopt;
  return !clip || clip->Contains(Vec2(panel->Trans().InverseTransformPoint(world)));
}

DrawOrder DrawOrder::Of(const Widget& widget, const WidgetPlace& place) {
  // Widgets without a panel sort as if theirs had depth 0.
  return {place.panel ? place.panel->Depth() : 0, widget.Depth(), widget.Serial()};
}

void WidgetBatcher::Serve(int layer) {
  auto& batcher = Shared<Batchers>().byLayer.at(static_cast<size_t>(layer));
  // Repeated calls are cheap and harmless: `Widget::OnEnable` makes one each time.
  if (batcher) return;
  const auto object = SceneObject::Create("Widgets of layer " + std::to_string(layer));
  object->SetLayer(layer);
  object->KeepAcrossLevels();
  batcher = object->AddComponent<WidgetBatcher>();
}

void WidgetBatcher::Submit(DrawList& list) {
  const Camera& camera = list.Viewer();
  // Without this, each batcher that the camera sees would draw the same widgets again.
  if (!IsFirstFor(camera)) return;
  struct Entry {
    DrawOrder order;
    Widget* widget;
    WidgetPlace place;
  };
  std::vector<Entry> entries;
  for (Widget* widget : Roster<Widget>::Members()) {
    if (!widget->Object().IsOn(camera.cullingMask)) continue;
    const WidgetPlace place = WidgetPlace::Of(*widget);
    if (place.alpha > 0) entries.push_back({DrawOrder::Of(*widget, place), widget, place});
  }
  std::ranges::sort(entries, {}, &Entry::order);

  mPainter.Clear();
  const Panel* space = nullptr;
  bool first = true;
  for (const Entry& entry : entries) {
    // `space` starts as null, which also means "no panel"; `first` makes sure that `SetSpace` is
    // called even when the first widget has none.
    if (first || entry.place.panel != space) {
      space = entry.place.panel;
      first = false;
      mPainter.SetSpace(space ? space->Trans().LocalToWorld() : Mat4(1), space ? space->ClipRect() : std::nullopt);
    }
    const Mat4 toWorld = entry.widget->Trans().LocalToWorld();
    // The painter works in the panel's space, so the widget's matrix goes through the world into
    // it; without a panel that space is the world.
    mPainter.SetPlace(space ? space->Trans().WorldToLocal() * toWorld : toWorld);
    mPainter.SetTint(entry.widget->Tint().WithAlpha(entry.place.alpha));
    // Cleared so that a widget that sets neither does not inherit them from the one before.
    mPainter.SetTexture(nullptr);
    mPainter.SetMaterial(nullptr);
    Guarded(entry.widget->Name(), [&] { entry.widget->Paint(mPainter); });
  }

  int order = 0;
  for (const QuadPainter::Batch& batch : mPainter.Batches()) {
    // The call points into the painter's batch, so it is good only until the painter is next
    // cleared.
    list.Add({.mesh = &batch.mesh,
              .material = batch.material ? batch.material.get() : PlainMaterial(),
              .toWorld = batch.toWorld,
              .texture = batch.texture.get(),
              .clip = batch.clip,
              .order = order++});
  }
}

bool WidgetBatcher::IsFirstFor(const Camera& camera) const {
  // Goes from layer 0 up: a camera that sees layers 5 and 8 is served by the batcher of 5, and
  // that of 8 stays out.
  for (const auto& batcher : Shared<Batchers>().byLayer) {
    if (batcher && batcher->IsActiveAndEnabled() && batcher->Object().IsOn(camera.cullingMask)) {
      return batcher.Get() == this;
    }
  }
  return false;
}

}  // namespace glimmora
