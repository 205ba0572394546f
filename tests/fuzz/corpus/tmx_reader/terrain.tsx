<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="terrain" tilewidth="32" tileheight="32" spacing="2" margin="1" tilecount="16" columns="4">
 <image source="terrain.png" width="136" height="136"/>
 <tile id="5"><properties><property name="kind" value="water"/></properties></tile>
</tileset>
