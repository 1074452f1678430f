#pragma once

#include <optional>

#include "base/Event.h"
#include "base/time/DateTime.h"
#include "engine/scene/Component.h"
#include "views/PooledList.h"
#include "views/events/UIEventRewardItemSlot.h"

class Label;
class TextureWidget;
struct CRefShopProduct;
struct LoadedAsset;

/// The offer banner of the rush and masters popups: the offer's picture, what it gives and the time it has left. When
/// the time runs out the banner hides itself.
class UIEventOfferBanner final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Shows the banner with the product's items, or with the cells as they were when there is no product; hides it
    /// when there is neither a product nor a picture. With an end time the countdown runs to it.
    void Show(const CRefShopProduct* product, const std::string& bannerAssetID, std::optional<DateTime> endTime);
    /// Hides the banner and stops its countdown.
    void HideBanner();

    bool IsCounting() const { return m_isOfferTime; }
    const PooledList<UIEventRewardItemSlot>& Cells() const { return m_cells; }

    /// A tap on the banner.
    Event<> Clicked;

private:
    void OnWake() override;
    void SetTemplate();
    void OnFrame() override;
    void OnLoadBanner(const LoadedAsset& loaded);

    Ref<SceneObject> BtnOfferBanner;
    Ref<TextureWidget> TextureOfferBanner;
    Ref<Grid> GridOfferItem;
    Ref<UIEventRewardItemSlot> offerProperty;
    Ref<Label> LabelOfferTime;

    PooledList<UIEventRewardItemSlot> m_cells;
    DateTime m_offerEndTime;
    bool m_isOfferTime = false;
};
