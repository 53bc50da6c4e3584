#!/usr/bin/env python3
"""Writes the game's two scenes and the flow's small templates as content JSON.

    python3 tools/scenegen/scenes.py content

The screens are laid out on a 1080 x 1920 canvas that matches the window's
height, so portrait and landscape windows show the same vertical layout; every
element is anchored to the edge or the centre it belongs to.
"""
import json
import os
import sys

WHITE = "#FFFFFFFF"
INK = "#2B2F4AFF"
GREEN = "#3CC85AFF"
RED = "#E5484DFF"
BLUE = "#3D7BE0FF"
GOLD = "#FFC629FF"
CLEAR = "#00000000"


def rect(amin, amax, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {
        "anchorMin": list(amin), "anchorMax": list(amax), "anchoredPosition": list(pos),
        "sizeDelta": list(size), "pivot": list(pivot)}}


def stretch():
    return rect((0, 0), (1, 1))


def image(color=WHITE, sprite=None, raycast=True, cid=None):
    fields = {"color": color, "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = "Images/" + sprite
    c = {"type": "Image", "fields": fields}
    if cid:
        c["id"] = cid
    return c


def text(value, size=56, color=WHITE, align="MiddleCenter", bold=True, cid=None):
    c = {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color,
                                    "alignment": align, "bold": bold}}
    if cid:
        c["id"] = cid
    return c


def button(cid=None, calls=None):
    c = {"type": "Button", "fields": {"interactable": True, "onClick": calls or []}}
    if cid:
        c["id"] = cid
    return c


def obj(name, components, children=None, oid=None, active=True, scale=None):
    o = {"name": name, "components": components}
    if oid:
        o["id"] = oid
    if not active:
        o["active"] = False
    if scale is not None:
        o["scale"] = [scale, scale, scale]
    if children:
        o["children"] = children
    return o


def label(name, value, r, size=56, color=WHITE, align="MiddleCenter", oid=None, cid=None):
    return obj(name, [r, text(value, size, color, align, cid=cid)], oid=oid)


def canvas(name, order, children):
    return obj(name, [{"type": "Canvas", "fields": {"sortingOrder": order,
                                                    "referenceResolution": [1080, 1920],
                                                    "matchWidthOrHeight": 1}}], children)


def icon_button(name, sprite, r, color=WHITE, oid=None, extra=None, children=None, bid=None):
    comps = [r, image(color, sprite), button(bid)] + (extra or [])
    return obj(name, comps, children, oid=oid)


def text_button(name, caption, r, color, oid=None, scale=None, extra=None):
    return obj(name, [r, image(color, "ui-button"), button()] + (extra or []),
               [label("Label", caption, stretch(), 64)], oid=oid, scale=scale)


# --------------------------------------------------------------------- loading

def loading_scene():
    bar = obj("Bar", [rect((0.5, 0.3), (0.5, 0.3), (0, 0), (720, 48)), image("#00000055", "ui-panel"),
                      {"type": "Slider", "id": "slider", "fields": {"minValue": 0, "maxValue": 1,
                                                                    "fillRect": "barFill"}}],
              [obj("Fill", [rect((0, 0), (0, 1)), image(GOLD, "ui-panel", False)], oid="barFill")])
    ui = canvas("LoadingCanvas", 0, [
        obj("Background", [stretch(), image(WHITE, "SpriteBackground/background", False)]),
        label("Title", "Huelink", rect((0.5, 0.62), (0.5, 0.62), (0, 0), (900, 200)), 150),
        bar,
        label("Percentage", "0 %", rect((0.5, 0.3), (0.5, 0.3), (0, -80), (400, 80)), 48, cid="percentage"),
    ])
    manager = obj("LoadingManager", [{"type": "LoadingManager",
                                      "fields": {"slider": "slider", "percentage": "percentage"}}])
    camera = {"name": "Main Camera", "tag": "MainCamera",
              "components": [{"type": "Camera", "fields": {"backgroundColor": "#4F6FD6FF"}}]}
    return {"objects": [camera, ui, manager]}


# ------------------------------------------------------------------ main scene

def main_menu():
    settings = obj("Settings", [rect((0, 1), (0, 1), (40, -40), (130, 130), (0, 1)),
                                image(WHITE, "icon-settings"), button(),
                                {"type": "SettingsMenu", "fields": {"SoundsButton": "soundButton",
                                                                    "vibrateButton": "vibrateButton"}}],
                   [icon_button("Sound", "icon-sound-on", rect((0.5, 0), (0.5, 0), (0, -20), (130, 130), (0.5, 1)),
                                oid="soundButton"),
                    icon_button("Vibrate", "icon-vibrate-on",
                                rect((0.5, 0), (0.5, 0), (0, -170), (130, 130), (0.5, 1)), oid="vibrateButton")])
    settings["children"][0]["active"] = False
    settings["children"][1]["active"] = False
    header = obj("MenuHeader", [rect((0, 1.2), (1, 1.2), (0, 0), (0, 260), (0.5, 1))], [
        settings,
        label("Chapter", "CHAPTER 1", rect((0.5, 1), (0.5, 1), (0, -210), (700, 100)), 72, cid="chapterText"),
        obj("Money", [rect((1, 1), (1, 1), (-40, -40), (300, 110), (1, 1)), image("#00000055", "ui-panel")], [
            obj("Coin", [rect((0, 0.5), (0, 0.5), (55, 0), (90, 90)), image(WHITE, "icon-coin", False)]),
            label("Amount", "0", rect((0, 0), (1, 1), (45, 0), (-100, 0)), 56, cid="menuMoneyText")]),
    ])
    play = text_button("PlayButton", "Level 1", rect((0.5, -0.3), (0.5, -0.3), (0, 330), (640, 200), (0.5, 0)),
                       GREEN, oid="playButton")
    content = obj("MainMenuContent", [stretch()], [
        obj("Background", [stretch(), image(WHITE, "SpriteBackground/background"), ], oid="menuBackground"),
        label("Title", "Huelink", rect((0.5, 1), (0.5, 1), (0, -400), (900, 200)), 140),
        level_strip(),
        header,
        play,
        obj("Transition", [stretch(), image("#4F6FD600", None, False)], oid="menuTransition"),
    ], oid="mainMenuContent", active=False)
    # The strip is built at the scene's first frame, also when the menu
    # stays hidden; its markers wait under the switched-off content.
    levels = obj("LevelsIndicator", [stretch(), {"type": "LevelsIndicatorController",
                                                 "fields": {"container": "levelContainer"}}])
    return obj("MainMenu", [stretch(), {"type": "MainMenuController", "fields": {
        "content": "mainMenuContent", "backgruondTransition": "menuTransition", "background": "menuBackground",
        "shopNewIcon": None, "chapterText": "chapterText", "moneyText": "menuMoneyText", "header": header_id(header),
        "playButton": "playButton", "levelContainer": "levelContainer", "moneyContainer": None,
        "upgradeItemsContainer": None}}], [content, levels])


# The level markers: a column between the play button and the title. The
# markers stand 300 units apart in the strip's own units, the current level at
# its centre; the strip is drawn at a little over half size.
LEVEL_STRIP_SCALE = 0.55


def level_strip():
    return obj("LevelStrip", [rect((0.5, 0), (0.5, 0), (0, 960), (200, 1400))], oid="levelContainer",
               scale=LEVEL_STRIP_SCALE)


def header_id(o):
    o["id"] = o["name"][0].lower() + o["name"][1:]
    return o["id"]


def in_game():
    pause = obj("PauseButton", [rect((0, 2), (0, 2), (40, -40), (130, 130), (0, 1)), image(WHITE, "icon-pause"),
                                button(), {"type": "PauseController", "fields": {
                                    "imageButton": "pauseButton", "pausePopup": "pausePopup"}}], oid="pauseButton")
    popup = obj("PausePopup", [rect((0.5, 0.5), (0.5, 0.5), (0, 300), (560, 160)), image("#000000AA", "ui-panel", False)],
                [label("Label", "Paused", stretch(), 80)], oid="pausePopup", scale=0)
    message = obj("Message", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (800, 200)), image("#000000AA", "ui-panel", False)],
                  [label("Label", "", stretch(), 56)], oid="messageLabel", scale=0)
    content = obj("InGameContent", [stretch()], [
        pause,
        obj("LevelSlot", [rect((0.5, 2), (0.5, 2), (0, 0), (10, 10), (0.5, 1))], oid="levelSlot"),
        obj("MoneySlot", [rect((1, 2), (1, 2), (0, 0), (10, 10), (1, 1))], oid="moneySlot"),
        popup,
        message,
    ], oid="inGameContent", active=False)
    return obj("InGame", [stretch(), {"type": "InGameController", "fields": {
        "content": "inGameContent", "levelText": None, "moneyText": None, "tutorialText": None,
        "pauseButton": "pauseButton", "levelContainer": "levelSlot", "messageLabel": "messageLabel",
        "moneyContainer": "moneySlot"}}], [content])


def end_screen(kind):
    win = kind == "Win"
    sun = obj("SunBurst", [rect((0.5, 0.5), (0.5, 0.5), (0, 260), (900, 900)), image("#FFFFFF88", "ui-sunburst", False)],
              oid=kind.lower() + "Sun")
    children = [sun]
    if win:
        children += [
            obj("Star", [rect((0.5, 0.5), (0.5, 0.5), (0, 260), (360, 360)), image(WHITE, "icon-star", False)]),
            label("Title", "Level Complete!", rect((0.5, 0.5), (0.5, 0.5), (0, -20), (1000, 140)), 96),
            obj("Reward", [rect((0.5, 0.5), (0.5, 0.5), (0, -200), (380, 130)), image("#00000066", "ui-panel", False)],
                [obj("Coin", [rect((0, 0.5), (0, 0.5), (65, 0), (100, 100)), image(WHITE, "icon-coin", False)]),
                 label("Amount", "+0", rect((0, 0), (1, 1), (50, 0), (-110, 0)), 72)],
                oid="rewardContainer", scale=0),
        ]
    else:
        children += [
            obj("Fail", [rect((0.5, 0.5), (0.5, 0.5), (0, 260), (260, 260)), image(WHITE, "icon-fail", False)],
                oid="failImage"),
            label("Title", "", rect((0.5, 0.5), (0.5, 0.5), (0, -20), (1000, 140)), 96, cid="loseTitle"),
        ]
    middle = obj("Middle", [rect((0.5, 0.5), (0.5, 0.5), (0, 100), (1000, 1000))], children,
                 oid=kind.lower() + "Middle", scale=0)
    caption = "Continue" if win else "Retry"
    # Above the give-up button, which stays on the screen through the loss.
    action = text_button(caption + "Button", caption, rect((0.5, 0.3), (0.5, 0.3), (0, 0), (600, 190)),
                         GREEN if win else BLUE, oid=kind.lower() + "Action", scale=0)
    content = obj(kind + "Content", [stretch()], [
        obj("Background", [stretch(), image("#10142800")], oid=kind.lower() + "Background"),
        middle,
        action,
    ], oid=kind.lower() + "Content", active=False)
    if win:
        fields = {"content": "winContent", "background": "winBackground", "middleContent": "winMiddle",
                  "continueButton": "winAction", "moneyContainer": "rewardContainer",
                  "coinParticleSystem": "coinParticles", "sunBurstImage": "winSun"}
        controller = "WinController"
    else:
        fields = {"content": "loseContent", "failImage": "failImage", "background": "loseBackground",
                  "titleText": "loseTitle", "middleContent": "loseMiddle", "retryButton": "loseAction",
                  "sunBurstImage": "loseSun"}
        controller = "LoseController"
    return obj(kind, [stretch(), {"type": controller, "fields": fields}], [content])


def bonus_button(name, kind, x):
    key = name.lower()
    badge = obj("Badge", [rect((1, 1), (1, 1), (-10, -10), (64, 64)), image(RED, "ui-circle", False, cid=key + "Badge")],
                [label("Count", "0", stretch(), 40, cid=key + "Count")])
    # The price pill: a coin, then the price.
    buy = obj("Buy", [rect((0.5, 0), (0.5, 0), (0, -20), (180, 70)), image(WHITE, "ui-button"),
                      button(key + "Buy")],
              [obj("Fade", [rect((0, 0), (1, 0.35)), image(WHITE, "ui-panel", False, cid=key + "BuyFade")]),
               obj("Coin", [rect((0, 0.5), (0, 0.5), (34, 0), (48, 48)), image(WHITE, "icon-coin", False)]),
               label("Price", "0", rect((0, 0), (1, 1), (24, 0), (-48, 0)), 40)])
    locked = label("LevelMax", "Level 10", rect((0.5, 0), (0.5, 0), (0, -20), (180, 60)), 36, INK, cid=key + "LevelMax")
    # On the box's row: its centre 200 units up, as the camera frames the box.
    return obj(name, [rect((x, 0.5), (x, 0.5), (0, 104), (150, 150)), image("#00000055", "ui-circle"),
                      button(calls=[{"target": key + "Bonus", "method": "GlobalBonusController.OnClick"}]),
                      {"type": "GlobalBonusController", "id": key + "Bonus", "fields": {
                          "globalBonusType": kind, "countText": key + "Count", "levelMaxText": key + "LevelMax",
                          "buyButton": key + "Buy", "fadingBuyButton": key + "BuyFade", "image": key + "Icon",
                          "countContainer": key + "Badge"}}],
               [obj("Icon", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (100, 100)),
                             image(WHITE, "GlobalBonus/icon-bonus-1", False, cid=key + "Icon")]),
                badge, buy, locked])


def goal_bar():
    steps = obj("StepIndicator", [rect((0.5, 0), (0.5, 0), (0, -175), (600, 60), (0.5, 0)),
                                  {"type": "HorizontalLayoutGroup", "fields": {"spacing": 24,
                                                                               "childAlignment": "MiddleCenter"}}],
                oid="stepContainer")
    return obj("GoalBar", [rect((0, 1), (1, 1.1)), image("#00000040", None, False),
                           {"type": "GoalUIController", "fields": {"container": "goalBar", "goalParent": "stepContainer",
                                                                   "movesText": "movesText"}},
                           {"type": "StepIndicatorManager", "fields": {"stepIndicatorContainer": "stepContainer"}}],
               [steps, label("Moves", "0", rect((0, 0), (0, 0), (0, 0), (0, 0)), 1, CLEAR, cid="movesText")],
               oid="goalBar")


def header():
    money = obj("Money", [rect((1, 1), (1, 1), (-200, -40), (300, 110), (1, 1)), image("#00000055", "ui-panel")], [
        obj("Coin", [rect((0, 0.5), (0, 0.5), (55, 0), (90, 90)), image(WHITE, "icon-coin", False)]),
        label("Amount", "0", rect((0, 0), (1, 1), (45, 0), (-100, 0)), 56, cid="headerMoneyText")], oid="headerMoney")
    content = obj("HeaderContent", [stretch()], [
        label("Level", "Level 1", rect((0.5, 1), (0.5, 1), (0, -250), (500, 100)), 72, INK, cid="headerLevelText"),
        money,
        icon_button("Reload", "icon-reload", rect((1, 1), (1, 1), (-40, -40), (130, 130), (1, 1)), bid="reloadButton"),
    ], oid="headerContent", active=False)
    return obj("Header", [stretch(), {"type": "AllTimeController", "fields": {
        "content": "headerContent", "footer": "footer", "moneyContainer": "headerMoney",
        "reloadButton": "reloadButton", "moneyText": "headerMoneyText", "levelText": "headerLevelText",
        "popupTutorialMessage": None}}], [content])


def footer():
    # The header slides it in. It waits a whole footer's height below the
    # screen, its buttons' tops included, and lies under the end screens,
    # whose dim overlay covers it.
    return obj("Footer", [rect((0, -0.2), (1, -0.1)),
                          {"type": "FooterController", "fields": {"globalBonus1": "rotateBonus",
                                                                  "globalBonus2": "clearBonus",
                                                                  "popupGlobalBonus": "bonusPopup"}}],
               [bonus_button("Rotate", "ROTATE", 0.12),
                bonus_button("Clear", "CLEAR", 0.88)], oid="footer")


def bonus_popup():
    panel = obj("Panel", [rect((0, 1), (1, 2)), image(CLEAR, None, False)], [
        obj("Card", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (800, 520)), image("#1E2440EE", "ui-panel")], [
            obj("Picture", [rect((0.5, 1), (0.5, 1), (0, -130), (160, 160)), image(WHITE, "GlobalBonus/icon-bonus-1", False)],
                oid="bonusPicture"),
            label("Title", "", rect((0.5, 0.5), (0.5, 0.5), (0, -20), (700, 100)), 72, cid="bonusTitle"),
            label("Subtitle", "", rect((0.5, 0.5), (0.5, 0.5), (0, -110), (700, 80)), 44, cid="bonusSubtitle"),
            icon_button("Close", "icon-fail", rect((1, 1), (1, 1), (-20, -20), (100, 100), (1, 1)), bid="bonusClose"),
        ])], oid="bonusPanel", active=False)
    return obj("BonusPopup", [stretch(), {"type": "PopupGlobalBonus", "id": "bonusPopup", "fields": {
        "content": "bonusPanel", "closeButton": "bonusClose", "image": "bonusPicture", "title": "bonusTitle",
        "subtitle": "bonusSubtitle"}}], [panel])


def give_up():
    # Centred below the box, between the bonus buttons. It slides between the
    # corners (0, 0) and (-1, 0) of a row one screen wide that starts at the
    # screen's middle, so it comes in from the left and stops at the middle.
    pill = obj("GiveUp", [rect((-1, 0), (-1, 0), (0, 8), (240, 66), (0.5, 0)), image(RED, "ui-button"), button(),
                          {"type": "EndGameButtonController"}],
               [label("Label", "Give up", stretch(), 42)])
    return obj("GiveUpRow", [rect((0.5, 0), (1.5, 1))], [pill])


def main_scene():
    ui = canvas("UICanvas", 0, [
        goal_bar(),
        give_up(),
        footer(),
        main_menu(),
        in_game(),
        end_screen("Lose"),
        end_screen("Win"),
        header(),
        bonus_popup(),
        obj("Tutorial", [stretch(), {"type": "TutorialManager"}]),
    ])
    sound = obj("SoundManager", [{"type": "AudioSource", "fields": {"playOnAwake": False, "loop": True}},
                                 {"type": "SoundManager"}])
    coins = {"name": "CoinParticles", "position": [0, 2, -2], "components": [
        {"type": "ParticleSystem", "id": "coinParticles", "fields": {
            "count": 24, "lifetime": 0.8, "startSpeed": 4, "startSize": 0.18, "color": GOLD, "gravity": 6,
            "spreadAngle": 60, "playOnAwake": False, "seed": 7}}]}
    return {"objects": [
        {"template": "Prefabs/Scene/World"},
        {"template": "Prefabs/Scene/Board"},
        {"template": "Prefabs/Scene/Deck"},
        obj("GameManager", [{"type": "GameManager"}]),
        sound,
        obj("Text3DManager", [{"type": "Text3DManager"}]),
        coins,
        ui,
    ]}


def level_ui():
    # The body, its darker inner disc and the number; a disc behind the body
    # is the border, and the line runs up to the next marker. The marker
    # sets every colour and hides the crown itself.
    fields = {"content": "levelContent", "fadingContent": "levelFading", "borderLine": "levelBorder",
              "line": "levelLine", "crown": "levelCrown"}
    return {"objects": [obj("LevelUI", [rect((0.5, 0.5), (0.5, 0.5), (0, -400), (200, 200)),
                                        {"type": "LevelUIController", "fields": fields}], [
        obj("Line", [rect((0.5, 0.5), (0.5, 0.5), (0, 90), (30, 120), (0.5, 0)),
                     image(WHITE, None, False, cid="levelLine")]),
        obj("Border", [stretch(), image(WHITE, "ui-circle", False, cid="levelBorder")]),
        obj("Content", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (172, 172)),
                        image(WHITE, "ui-circle", False, cid="levelContent")]),
        obj("Fading", [rect((0.5, 0.5), (0.5, 0.5), (0, -8), (136, 136)),
                       image(WHITE, "ui-circle", False, cid="levelFading")]),
        label("Number", "1", stretch(), 88, INK),
        obj("Crown", [rect((0.5, 1), (0.5, 1), (0, 0), (120, 90), (0.5, 0)), image(WHITE, "icon-crown", False)],
            oid="levelCrown"),
    ])]}


def shine():
    return {"objects": [obj("Shine", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (90, 160)),
                                      image(WHITE, "ui-shine", False)])]}


def confetti():
    return {"objects": [{"name": "VictoryConfetti", "position": [0, 4, 0], "components": [
        {"type": "ParticleSystem", "fields": {"count": 80, "lifetime": 2.2, "startSpeed": 7, "startSize": 0.2,
                                              "color": "#FFD84AFF", "gravity": 7, "spreadAngle": 50,
                                              "playOnAwake": True, "destroyWhenDone": True, "seed": 3}}]}]}


def hand():
    return {"objects": [obj("Hand", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (150, 150), (0.5, 1)),
                                     image(WHITE, "icon-hand", False), {"type": "HandController"}])]}


def write(root, path, data):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def main():
    if len(sys.argv) != 2:
        print("usage: scenes.py <content folder>", file=sys.stderr)
        return 2
    root = sys.argv[1]
    write(root, "Scenes/Loading.json", loading_scene())
    write(root, "Scenes/MainScene.json", main_scene())
    write(root, "Prefabs/UI/Shine.json", shine())
    write(root, "Prefabs/UI/LevelUI.json", level_ui())
    write(root, "Prefabs/ParticleSystem/VictoryConfetti.json", confetti())
    write(root, "Prefabs/Tutorial/Hand.json", hand())
    return 0


if __name__ == "__main__":
    sys.exit(main())
