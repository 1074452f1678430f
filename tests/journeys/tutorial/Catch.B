# The second layout starts the needle with one tap, casts with the next and holds its button through the fight.
tap PanelBottom.m_ToggleArray[3]
sleep 1.5
tap PanelMain/m_MainStartBtnTypeB
sleep 0.4
tap PanelMain/m_MainStartBtnTypeB
wait PanelSingleFishing 20
sleep 0.5
press PanelSingleFishing.m_MainStartBtnTypeB
sleep 43
release
wait PanelResult.m_Continue 20
sleep 4
# A quest that the catch advanced may show its card over the result first.
home PanelResult.m_Continue 60 PanelPopupQuestProgress/m_BackBtn
tap PanelResult.m_Continue
wait PanelMain 20
home PanelBottom.m_ToggleArray[2] 30 PanelPopupPackResult/BtnNextResult PanelPopupPackResult/BtnSkip PanelPopupUserLevelUP.BtnOK PanelPopupUnlockedResult.BtnOK
