import QtQuick
import CoverStory

Verdict {
    property alias cheer: cheer

    anchors.fill: parent
    spyLayer: spiesWon
    spyImage: spiesWon.picture
    spyTitleLabel: spiesWon.title
    spyNameLabel: spiesWon.winners
    spyTitleKey: "win.spy.title"
    spyNameKey: "win.spy.name"
    spyLabel: spiesWon.introduction
    playerLabel: spiesWon.spies
    spyLocationImage: spiesWon.place
    spyLocationLabel: spiesWon.placeName
    playerLayer: localsWon
    localsSpyLabel: localsWon.introduction
    localsPlayerLabel: localsWon.spies
    locationImage: localsWon.place
    locationLabel: localsWon.placeName

    FeedbackPlayer {
        id: cheer

        NumberAnimation {
            targets: [spiesWon.picture, localsWon.picture]
            property: "scale"
            from: 0.4
            to: 1
            duration: 2 * Theme.slow
            easing.type: Easing.OutBack
        }
    }

    Page {
        Outcome { id: spiesWon; winners.color: Theme.coral }
        Outcome {
            id: localsWon
            title.key: "win.locals.title"
            winners.key: "win.locals.name"
            winners.color: Theme.teal
            picture.source: "win_locals"
        }
        TextButton { key: "win.new_game"; icon: "refresh"; handler: "OnNewGame" }
    }
}
