# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# Who and what the game is, in one place. The desktop entry, the metainfo, the manual page, the
# Windows resources and the About box are configured from these; debian/control and
# debian/changelog cannot be, and the test package_identity holds them to these values.
# Included before project(), which takes the version and the homepage from here.

set(ZOLVENDA_NAME "ZOLVENDA DX")
set(ZOLVENDA_SUMMARY "number-guessing game with a Japanese interface")
set(ZOLVENDA_VERSION 1.2)
set(ZOLVENDA_RELEASE_DATE 2026-12-18)
# The reverse-DNS name that the desktop entry, the icons and the metainfo file share.
set(ZOLVENDA_APP_ID io.github.zolvenda.zolvenda_dx)
set(ZOLVENDA_HOMEPAGE https://github.com/zolvenda/zolvenda-dx)
set(ZOLVENDA_BUGTRACKER ${ZOLVENDA_HOMEPAGE}/issues)
# The release's tag in the repository, and where its committed screenshots are served from,
# for the software centres: a tag, so that they stay the release's pictures.
set(ZOLVENDA_RELEASE_TAG v${ZOLVENDA_VERSION})
set(ZOLVENDA_MEDIA_URL ${ZOLVENDA_HOMEPAGE}/raw/${ZOLVENDA_RELEASE_TAG}/docs)
# The player's guide on the home page, and where the team is reached.
set(ZOLVENDA_HELP_URL "${ZOLVENDA_HOMEPAGE}#how-to-play")
set(ZOLVENDA_CONTACT_URL ${ZOLVENDA_BUGTRACKER})
set(ZOLVENDA_DEVELOPER "ZOLVENDA DX team")
set(ZOLVENDA_DEVELOPER_ID io.github.zolvenda)
set(ZOLVENDA_MAINTAINER "ZOLVENDA DX team <zolvenda@users.noreply.github.com>")
set(ZOLVENDA_COPYRIGHT "2026 ZOLVENDA DX team")
set(ZOLVENDA_LICENSE MIT)
